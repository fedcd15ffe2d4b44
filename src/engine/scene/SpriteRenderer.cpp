/*
 * Places a sprite in the world at its native size: bounds are divided down to world units, while
 * drawing keeps interface units through the brush. Without a sprite, nothing is drawn.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/scene/Brush.h"

namespace Engine {

SpriteRenderer::SpriteRenderer(const Blueprint& blueprint) : Node(blueprint)
{
    ReadPicture(blueprint);
}

Rect SpriteRenderer::Bounds() const
{
    if (!sprite)
        return {};
    const Rect native = sprite->Bounds();
    return {native.min / UnitsPerWorld, native.max / UnitsPerWorld};
}

void SpriteRenderer::Draw(const Brush& brush) const
{
    if (sprite)
        DrawPicture(brush.InInterfaceUnits(), sprite->Bounds(), color);
}

} // namespace Engine
