/*
 * Fits a sprite into a widget's rectangle and draws it there, and can size the widget to the
 * sprite.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Blueprint.h"

#include <algorithm>

namespace Engine {

Image::Image(const Blueprint& blueprint) : Widget(blueprint), stretch(blueprint.markup.Flag("stretch"))
{
    ReadPicture(blueprint);
    // With anchors apart, sizeDelta adds to the stretched size, so the native size would be wrong
    // there.
    if (sprite && !blueprint.markup.Has("size") && anchors.min == anchors.max)
        sizeDelta = sprite->size;
}

void Image::SetNativeSize()
{
    if (sprite)
        SetSize(sprite->size);
}

void Image::Show(const Sprite* picture)
{
    sprite = picture;
    SetNativeSize();
}

Rect Image::PictureRect() const
{
    const Rect bounds = Bounds();
    if (stretch || !sprite || sprite->Sliced())
        return bounds;
    // A sprite of 100 by 50 in a space of 300 by 100 could grow 3 or 2 times; the smaller wins,
    // giving 200 by 100, centred.
    const Vec2 room = bounds.Size() / sprite->size;
    const Vec2 half = sprite->size * std::min(room.x, room.y) / 2.f;
    return {bounds.Centre() - half, bounds.Centre() + half};
}

void Image::Draw(const Brush& brush) const
{
    DrawPicture(brush, PictureRect(), color);
}

} // namespace Engine
