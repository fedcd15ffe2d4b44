// A frame as triangles in window pixels, gathered into as few batches as overlaps allow.
#pragma once

#include "engine/scene/Sprite.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class DrawList {
public:
    struct Vertex {
        Vec2 position;
        std::array<uint8_t, 4> color;
        Vec2 uv;
    };

    struct Batch {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    /// Starts a new frame, keeping the memory of the last.
    void Reset(Vec2 windowSize);

    /// Adds a convex shape of up to four corners, cut to the clip rectangle.
    void Add(const Texture& texture, std::span<const Vertex> corners, const Rect& clip);

    std::span<const Batch> Batches() const { return {batches.data(), used}; }

private:
    static constexpr int Columns = 64;
    static constexpr int Rows = 96;

    Batch& BatchFor(const Texture& texture, const Rect& bounds);

    std::vector<Batch> batches;
    size_t used = 0;
    /// A coarse grid over the window: the last batch that draws in each cell.
    std::array<std::array<int16_t, Columns>, Rows> topBatch{};
    Vec2 cellsPerPixel{0};
};

/// A convex shape of the draw list cut by lines across an axis: how the clip rectangle trims it, and the software
/// renderer's grid.
struct ConvexShape {
    /// Each of the four cuts of a quad can add one corner; rounding may add more to a sliver.
    std::array<DrawList::Vertex, 20> corners;
    size_t count = 0;

    static ConvexShape Of(std::span<const DrawList::Vertex> corners);

    std::span<const DrawList::Vertex> Corners() const { return {corners.data(), count}; }

    /// Keeps the side of the line `position[axis] == limit` that `direction` points to. Where an edge crosses the
    /// line is worked out alike from either end, so that two shapes that share the edge agree to the last bit.
    void Cut(int axis, float limit, float direction);
};

} // namespace Engine
