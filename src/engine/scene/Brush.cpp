/*
 * Turns sprites and rectangles into tinted, textured corners in window pixels and adds them to the
 * draw list with the brush's clip. NineSlice goes through Quad, while Pie builds its own
 * triangles. Node space has y pointing up but texture v runs down, so each shape pairs its top
 * edge with the smallest v.
 */
#include "engine/scene/Brush.h"

#include <algorithm>

namespace Engine {
namespace {

std::array<uint8_t, 4> Bytes(Color color)
{
    // Clamping comes first because a float outside the byte's range can't be cast safely. The cast
    // truncates: 0.5 gives 127.
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

void Brush::Quad(const Texture& texture, const Rect& rect, const Rect& uv, Color color) const
{
    const auto tint = Bytes(color.Faded(alpha));
    if (tint[3] == 0)
        return;
    const std::array<DrawList::Vertex, 4> corners{{
        {transform({rect.min.x, rect.max.y}), tint, uv.min},
        {transform(rect.max), tint, {uv.max.x, uv.min.y}},
        {transform({rect.max.x, rect.min.y}), tint, uv.max},
        {transform(rect.min), tint, {uv.min.x, uv.max.y}},
    }};
    list.Add(texture, corners, clip);
}

void Brush::NineSlice(const Sprite& sprite, const Rect& rect, Color color) const
{
    const auto [left, top, right, bottom] = sprite.slice;
    // The lower bound of 1 avoids dividing by zero for a sprite without borders. Borders of 20 and
    // 20 in a width of 30 give 0.75, so each shrinks to 15; both axes share the smaller factor to
    // keep the corners' proportions.
    const Vec2 room = rect.Size() / glm::max(Vec2{left + right, top + bottom}, Vec2{1});
    const float fit = std::min({1.f, room.x, room.y});
    const Vec2 uvPerUnit = sprite.uv.Size() / sprite.size;
    const Rect& uv = sprite.uv;

    const std::array xs{rect.min.x, rect.min.x + left * fit, rect.max.x - right * fit, rect.max.x};
    const std::array ys{rect.max.y, rect.max.y - top * fit, rect.min.y + bottom * fit, rect.min.y};
    const std::array us{uv.min.x, uv.min.x + left * uvPerUnit.x, uv.max.x - right * uvPerUnit.x, uv.max.x};
    const std::array vs{uv.min.y, uv.min.y + top * uvPerUnit.y, uv.max.y - bottom * uvPerUnit.y, uv.max.y};
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            Quad(*sprite.texture, {{xs[x], ys[y + 1]}, {xs[x + 1], ys[y]}}, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}},
                 color);
}

void Brush::Pie(const Sprite& sprite, const Rect& rect, float share, Color color) const
{
    const auto tint = Bytes(color.Faded(alpha));
    const auto vertex = [&](Vec2 at) {
        return DrawList::Vertex{transform(rect.At(at)), tint, sprite.uv.At({at.x, 1 - at.y})};
    };
    const auto rim = [&](float turns) {
        // Turns run anticlockwise from twelve. Dividing by the larger component moves the point
        // from the circle out to the square: an eighth of a turn gives (-1, 1), the top left
        // corner.
        const Vec2 way{-std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
        return vertex(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };

    // Eighths of a turn end on the corners and on the middles of the sides, so each is one triangle.
    for (int eighth = 0; eighth < 8 && static_cast<float>(eighth) / 8 < share; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        const std::array corners{vertex(Vec2{0.5f}), rim(from), rim(std::min(from + 0.125f, share))};
        list.Add(*sprite.texture, corners, clip);
    }
}

} // namespace Engine
