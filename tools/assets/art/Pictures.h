// Turns the drawings into atlases and textures.
#pragma once

#include "assets/Pipeline.h"
#include "assets/art/Art.h"

namespace Assets {

void AddPictures(const Art& art, Pipeline& pipeline);

} // namespace Assets
