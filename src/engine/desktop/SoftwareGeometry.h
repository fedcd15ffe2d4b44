// SDL's software renderer draws some triangles wrong:
// - It finds the texel under each pixel with a product of the triangle's area and a corner's texel that it keeps in 32
//   bits. A large triangle far into a large texture overflows it, and draws noise or reads outside the texture and
//   crashes.
// - It takes a triangle and the one before it for a rectangle where they share two corners, and copies that rectangle
//   in one go. That loses the other triangle where one is flat, and the stretched middle of a nine-sliced panel.
#pragma once

#include "engine/scene/DrawList.h"

namespace Engine {

/// The batch as the software renderer draws it right, for a texture of this size: cut along a grid of squares small
/// enough for the texture, and with corners of its own for each triangle. Triangles that meet along an edge are cut
/// at the same points, so that no seam opens between them.
void ToSoftwareGeometry(const DrawList::Batch& batch, glm::ivec2 textureSize, DrawList::Batch& drawn);

} // namespace Engine
