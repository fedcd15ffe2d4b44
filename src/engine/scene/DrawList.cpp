#include "engine/scene/DrawList.h"

#include <algorithm>

namespace Engine {
namespace {

/// Each of the four cuts of a quad can add one corner; rounding may add more to a sliver.
struct Polygon {
    std::array<DrawList::Vertex, 20> corners;
    size_t count = 0;

    /// Keeps the side of the line `position[axis] == limit` that `direction` points to.
    void Cut(int axis, float limit, float direction)
    {
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count; ++i) {
            const auto& a = whole.corners[i];
            const auto& b = whole.corners[(i + 1) % whole.count];
            const float depthA = (a.position[axis] - limit) * direction;
            const float depthB = (b.position[axis] - limit) * direction;
            if (depthA >= 0)
                corners[count++] = a;
            if (depthA * depthB < 0) {
                const float t = depthA / (depthA - depthB);
                corners[count++] = {glm::mix(a.position, b.position, t), a.color, glm::mix(a.uv, b.uv, t)};
            }
        }
    }
};

void AddFan(DrawList::Batch& batch, std::span<const DrawList::Vertex> corners)
{
    const auto first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    for (int i = 2; i < static_cast<int>(corners.size()); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

} // namespace

void DrawList::Reset(Vec2 windowSize)
{
    used = 0;
    topBatch = {};
    cellsPerPixel = Vec2{Columns, Rows} / windowSize;
}

void DrawList::Add(const Texture& texture, std::span<const Vertex> corners, const Rect& clip)
{
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners)
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    const Rect visible = bounds.Intersect(clip);
    if (visible.Empty())
        return;

    Batch& batch = BatchFor(texture, visible);
    if (visible == bounds)
        return AddFan(batch, corners);

    Polygon polygon{.count = corners.size()};
    std::ranges::copy(corners, polygon.corners.begin());
    for (const int axis : {0, 1}) {
        polygon.Cut(axis, clip.min[axis], 1);
        polygon.Cut(axis, clip.max[axis], -1);
    }
    AddFan(batch, {polygon.corners.data(), polygon.count});
}

// A shape may join an earlier batch of its texture as long as nothing drawn since then lies under it.
DrawList::Batch& DrawList::BatchFor(const Texture& texture, const Rect& bounds)
{
    const auto cell = [&](Vec2 pixel) {
        return glm::clamp(glm::ivec2(pixel * cellsPerPixel), {0, 0}, {Columns - 1, Rows - 1});
    };
    const glm::ivec2 first = cell(bounds.min);
    const glm::ivec2 last = cell(bounds.max);

    int16_t beneath = 0;
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            beneath = std::max(beneath, topBatch[row][column]);

    auto index = static_cast<size_t>(beneath);
    while (index < used && batches[index].texture != &texture)
        ++index;
    if (index == used) {
        if (used++ == batches.size())
            batches.emplace_back();
        batches[index].texture = &texture;
        batches[index].vertices.clear();
        batches[index].indices.clear();
    }

    for (int row = first.y; row <= last.y; ++row)
        std::fill_n(&topBatch[row][first.x], last.x - first.x + 1, static_cast<int16_t>(index));
    return batches[index];
}

} // namespace Engine
