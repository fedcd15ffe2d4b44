// Pictures of all the sprites side by side, for judging them.
#pragma once

#include "assets/Pipeline.h"
#include "assets/art/Art.h"

namespace Assets {

/// Every sprite above its name, on as many pictures as the atlas needs.
void AddContactSheets(const Atlas& atlas, Pipeline& pipeline);

} // namespace Assets
