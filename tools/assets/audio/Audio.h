// Turns scores into looping music, and recipes into sound effects.
#pragma once

#include "assets/Pipeline.h"

namespace Assets {

void AddAudio(const Path& folder, Pipeline& pipeline, Problems& problems);

} // namespace Assets
