// What a window manager's close button sends: a request to close, which the window may grant or not.
#pragma once

#include <string>

namespace Lumbrook {

/// To each top-level window on the X display (such as ":5") that takes such requests; false if there was none.
bool RequestClose(const std::string& display);

} // namespace Lumbrook
