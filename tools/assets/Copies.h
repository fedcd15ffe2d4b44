// The sources that the game reads as they are: templates, rigs, layouts, materials, configuration and fonts.
#pragma once

#include "assets/Pipeline.h"

namespace Assets {

/// Leaves out, as a problem, any file that doesn't parse.
void AddCopies(const Path& content, Pipeline& pipeline, Problems& problems);

} // namespace Assets
