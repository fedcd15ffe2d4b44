// What a node draws with: its own space, already placed in the window, faded and clipped.
#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Rasterizer.h"

namespace Engine {

struct Brush {
    DrawList& list;
    Rasterizer& rasterizer;
    Transform transform; ///< from the node's space to window pixels
    Rect clip;
    float alpha = 1;
    /// The length of an interface unit in the node's space: 1 under a widget, 0.01 out in the world.
    float unit = 1;

    Brush Within(const Transform& inner) const { return {list, rasterizer, transform * inner, clip, alpha, unit}; }
    Brush InInterfaceUnits() const { return Within(Transform::Of({0, 0}, 0, Vec2{unit})); }

    void Quad(const Texture& texture, const Rect& rect, const Rect& uv, Color color) const;
    /// The sprite at native size around its pivot.
    void Stamp(const Sprite& sprite, Color color) const { Quad(*sprite.texture, sprite.Bounds(), sprite.uv, color); }
    /// Stretches the middle and keeps the borders, which shrink only when they don't fit.
    void NineSlice(const Sprite& sprite, const Rect& rect, Color color) const;
    /// The share of the sprite that a clock hand has still to sweep on its way to twelve.
    void Pie(const Sprite& sprite, const Rect& rect, float share, Color color) const;
};

} // namespace Engine
