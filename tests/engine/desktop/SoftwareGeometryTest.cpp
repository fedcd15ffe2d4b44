/*
 * Cuts shapes into pieces for the software renderer and checks that they can replace the
 * originals. Each shape becomes a fan of triangles, goes through the conversion for several
 * texture sizes, and is compared with its source by area, position and texture coordinates. The
 * area helper underlies the containment test, the interpolation and the size limit alike. It is
 * signed, so its callers either take the absolute value, accept both signs or divide two areas of
 * the same winding.
 */
#include "engine/desktop/SoftwareGeometry.h"

#include <gmock/gmock.h>

#include <limits>

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;

// The cross product of two sides, whose sign tells the winding: (0,0), (2,0), (0,2) gives 4, and
// swapping the last two gives -4.
float TwiceArea(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

using Triangle = std::array<Vertex, 3>;

/// Within a thousandth of a pixel.
bool Contains(const Triangle& triangle, Vec2 point)
{
    constexpr float Rounding = 1e-3f;
    std::array<float, 3> distances{};
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 from = triangle[i].position;
        const Vec2 to = triangle[(i + 1) % 3].position;
        // Twice the area over the side's length is the point's signed distance from that side, so
        // the tolerance is in pixels whatever the triangle's size.
        distances[i] = TwiceArea(from, to, point) / glm::distance(from, to);
    }
    // Inside means that all three distances share a sign, and which one depends on the winding.
    return std::ranges::min(distances) >= -Rounding || std::ranges::max(distances) <= Rounding;
}

/// The texture coordinates that a triangle gives a point, by its corners' weights there.
Vec2 UvAt(const Triangle& triangle, Vec2 point)
{
    const auto& [a, b, c] = triangle;
    const float whole = TwiceArea(a.position, b.position, c.position);
    // The winding's sign cancels in the division. The triangle must have some area, or this
    // divides by zero.
    const float wa = TwiceArea(point, b.position, c.position) / whole;
    const float wb = TwiceArea(a.position, point, c.position) / whole;
    return a.uv * wa + b.uv * wb + c.uv * (1 - wa - wb);
}

struct Shape {
    const char* name;
    std::vector<Vertex> corners; ///< a fan
};

DrawList::Batch Fan(const Shape& shape)
{
    DrawList::Batch batch;
    batch.vertices = shape.corners;
    // Four corners give 0, 1, 2 and 0, 2, 3, and fewer than three give no triangle.
    for (int i = 2; i < std::ssize(shape.corners); ++i)
        batch.indices.insert(batch.indices.end(), {0, i - 1, i});
    return batch;
}

std::vector<Triangle> Triangles(const DrawList::Batch& batch)
{
    std::vector<Triangle> triangles;
    // Indices left over after the last full three are passed over, while one beyond the vertices
    // makes at() throw.
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3)
        triangles.push_back({batch.vertices.at(batch.indices[i]), batch.vertices.at(batch.indices[i + 1]),
                             batch.vertices.at(batch.indices[i + 2])});
    return triangles;
}

TEST(SoftwareGeometryTest, EveryPieceIsSmallEnoughHasCornersOfItsOwnAndShowsThePictureWhereTheShapeDid)
{
    const std::array<uint8_t, 4> white{255, 255, 255, 255};
    // The window's backgrounds come a little over its edges.
    const Shape background{"background",
                           {{{539.9f, -1.5e-5f}, white, {0.99f, 0.13f}},
                            {{539.9f, 960}, white, {0.99f, 0.87f}},
                            {{0.1f, 960}, white, {0.01f, 0.87f}},
                            {{0.1f, 1.5e-5f}, white, {0.01f, 0.13f}}}};
    // A square standing on its corner, which reaches past the window's left edge and has no
    // upright side.
    const Shape turned{"turned",
                       {{{270, 100}, white, {0.5f, 0.5f}},
                        {{620, 450}, white, {1, 0.5f}},
                        {{270, 800}, white, {1, 1}},
                        {{-80, 450}, white, {0.5f, 1}}}};
    const Shape small{"small",
                      {{{10, 10}, white, {0.9f, 0.9f}}, {{40, 10}, white, {1, 0.9f}}, {{40, 30}, white, {1, 1}}}};

    for (const glm::ivec2 texture : {glm::ivec2{4096, 4096}, {760, 1800}, {64, 64}})
        for (const Shape& shape : {background, turned, small}) {
            SCOPED_TRACE(fmt::format("{} on a {}x{} texture", shape.name, texture.x, texture.y));
            const DrawList::Batch batch = Fan(shape);
            DrawList::Batch drawn;
            ToSoftwareGeometry(batch, texture, drawn);

            // A set drops repeats, so the sizes agree only if no index is used twice.
            const std::set<int> corners(drawn.indices.begin(), drawn.indices.end());
            EXPECT_EQ(corners.size(), drawn.indices.size()) << "triangles share corners";
            const std::vector<Triangle> wholes = Triangles(batch);
            float area = 0;
            // Doubled areas are summed here and for the pieces, so the two totals compare without
            // halving.
            for (const Triangle& whole : wholes)
                area += std::abs(TwiceArea(whole[0].position, whole[1].position, whole[2].position));
            float drawnArea = 0;
            for (const Triangle& piece : Triangles(drawn)) {
                const float twice = std::abs(TwiceArea(piece[0].position, piece[1].position, piece[2].position));
                drawnArea += twice;
                for (const Vertex& corner : piece) {
                    // The renderer multiplies twice the area in quarter pixels by a corner's texel, in 32 bits.
                    const Vec2 texel = corner.uv * Vec2(texture);
                    // Half the background on the 4096 texture gives about 4 × 518208 × 4055, or
                    // 8.4 billion, far over the limit of 2.1 billion, so it must be cut. On the 64
                    // texture the same half fits whole. The factor 4.0 keeps the product in
                    // double.
                    EXPECT_LT(4.0 * twice * std::max(texel.x, texel.y), std::numeric_limits<int32_t>::max());
                    const Vec2 at = corner.position;
                    const auto whole = std::ranges::find_if(wholes, [&](const Triangle& t) { return Contains(t, at); });
                    // Has to stop the test here, as the next line dereferences the result.
                    ASSERT_NE(whole, wholes.end()) << "a corner outside the shape";
                    EXPECT_NEAR(glm::distance(corner.uv, UvAt(*whole, at)), 0, 1e-4f);
                }
            }
            // With every corner inside the shape, a gap or an overlap between pieces would still
            // change the sum. The margin is relative, since float errors grow with the area.
            EXPECT_NEAR(drawnArea, area, area * 1e-5f);
        }
}

} // namespace
} // namespace Engine
