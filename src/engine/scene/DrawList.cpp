/*
 * Collects convex shapes into batches by texture, keeping the number of batches low without
 * changing what covers what. Add finds a shape's visible bounds, BatchFor picks the batch, and the
 * corners go in as a fan, cut first if the clip crosses them. A coarse grid over the window
 * remembers the highest batch drawn in each cell; Reset must set it up before the first Add of a
 * frame.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

void AddFan(DrawList::Batch& batch, std::span<const DrawList::Vertex> corners)
{
    const auto first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    // Four corners give the triangles 0-1-2 and 0-2-3, so corners must come in order around a
    // convex shape.
    for (int i = 2; i < static_cast<int>(corners.size()); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

} // namespace

void DrawList::Reset(Vec2 windowSize)
{
    // The batches themselves are kept, so their vertex and index memory is used again.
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

    ConvexShape shape = ConvexShape::Of(corners);
    // Direction 1 keeps what lies above the limit, -1 what lies below it.
    for (const int axis : {0, 1}) {
        shape.Cut(axis, clip.min[axis], 1);
        shape.Cut(axis, clip.max[axis], -1);
    }
    AddFan(batch, shape.Corners());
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

    // Within a batch later shapes lie on top, so the batch beneath may itself be joined. With A in
    // batch 0 and B in batch 1, another A joins 0 where B has touched none of its cells, but needs
    // batch 2 where it has.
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

    // The index is at least the highest found in these cells, so no cell is ever lowered.
    for (int row = first.y; row <= last.y; ++row)
        std::fill_n(&topBatch[row][first.x], last.x - first.x + 1, static_cast<int16_t>(index));
    return batches[index];
}

ConvexShape ConvexShape::Of(std::span<const DrawList::Vertex> corners)
{
    ConvexShape shape{.count = std::min(corners.size(), shape.corners.size())};
    std::copy_n(corners.begin(), shape.count, shape.corners.begin());
    return shape;
}

void ConvexShape::Cut(int axis, float limit, float direction)
{
    // The corners are rewritten in place, so the edges are read from a copy.
    const ConvexShape whole = *this;
    count = 0;
    const auto keep = [this](const DrawList::Vertex& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    };
    for (size_t i = 0; i < whole.count; ++i) {
        const DrawList::Vertex& a = whole.corners[i];
        const DrawList::Vertex& b = whole.corners[(i + 1) % whole.count];
        const float depthA = (a.position[axis] - limit) * direction;
        const float depthB = (b.position[axis] - limit) * direction;
        if (depthA >= 0)
            keep(a);
        // A corner exactly on the limit has depth 0: it is kept above and adds no second point
        // here.
        if (depthA * depthB < 0) {
            // Neighbouring shapes walk a shared edge in opposite directions. Ordering its ends
            // gives both the same rounding, and so the same crossing without a gap.
            const bool forward = std::tie(a.position.x, a.position.y) < std::tie(b.position.x, b.position.y);
            const DrawList::Vertex& from = forward ? a : b;
            const DrawList::Vertex& to = forward ? b : a;
            const float t = (limit - from.position[axis]) / (to.position[axis] - from.position[axis]);
            DrawList::Vertex crossing{glm::mix(from.position, to.position, t), from.color, glm::mix(from.uv, to.uv, t)};
            // Interpolation may miss the limit by a rounding error, so the coordinate is set
            // exactly.
            crossing.position[axis] = limit;
            keep(crossing);
        }
    }
}

} // namespace Engine
