#include "engine/desktop/SoftwareGeometry.h"

#include <array>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;

/// The renderer keeps corners in half pixels, and so twice a triangle's area in quarter pixels.
constexpr double QuartersPerPixel = 4;

/// Each triangle with corners of its own.
void AddFan(DrawList::Batch& batch, const ConvexShape& piece)
{
    for (size_t i = 2; i < piece.count; ++i)
        for (const Vertex& corner : {piece.corners[0], piece.corners[i - 1], piece.corners[i]}) {
            batch.indices.push_back(static_cast<int>(batch.vertices.size()));
            batch.vertices.push_back(corner);
        }
}

/// The side of the largest squares in which every triangle of a texture of this size is drawn right.
int SafeCellSide(glm::ivec2 textureSize)
{
    // A triangle in a square covers at most half of it, so twice its area is at most the square's.
    const int farthestTexel = std::max(textureSize.x, textureSize.y);
    return static_cast<int>(
        std::sqrt(std::numeric_limits<int32_t>::max() / (QuartersPerPixel * std::max(farthestTexel, 1))));
}

} // namespace

void ToSoftwareGeometry(const DrawList::Batch& batch, glm::ivec2 textureSize, DrawList::Batch& drawn)
{
    drawn.texture = batch.texture;
    drawn.vertices.clear();
    drawn.indices.clear();
    const int side = SafeCellSide(textureSize);
    const auto scale = static_cast<float>(side);
    const auto firstCell = [scale](float at) { return static_cast<int>(std::floor(at / scale)); };
    // A triangle that ends on a line of the grid has nothing beyond it.
    const auto lastCell = [scale](float at) { return static_cast<int>(std::ceil(at / scale)) - 1; };
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const ConvexShape triangle =
            ConvexShape::Of(std::array{batch.vertices[batch.indices[i]], batch.vertices[batch.indices[i + 1]],
                                       batch.vertices[batch.indices[i + 2]]});
        Vec2 min = triangle.corners[0].position;
        Vec2 max = min;
        for (size_t corner = 1; corner < 3; ++corner) {
            min = glm::min(min, triangle.corners[corner].position);
            max = glm::max(max, triangle.corners[corner].position);
        }
        const glm::ivec2 first{firstCell(min.x), firstCell(min.y)};
        const glm::ivec2 last = glm::max(first, glm::ivec2{lastCell(max.x), lastCell(max.y)});
        for (int row = first.y; row <= last.y; ++row) {
            ConvexShape band = triangle;
            if (first.y != last.y) {
                band.Cut(1, static_cast<float>(row * side), 1);
                band.Cut(1, static_cast<float>((row + 1) * side), -1);
            }
            for (int column = first.x; column <= last.x; ++column) {
                ConvexShape piece = band;
                if (first.x != last.x) {
                    piece.Cut(0, static_cast<float>(column * side), 1);
                    piece.Cut(0, static_cast<float>((column + 1) * side), -1);
                }
                AddFan(drawn, piece);
            }
        }
    }
}

} // namespace Engine
