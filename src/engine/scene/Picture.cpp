/*
 * Reads a picture's sprite, tint and fill from markup, and draws it as a pie, a nine-slice or a
 * plain quad. Grey is a matter of swapping the sprite for the rasterizer's copy before any of
 * these.
 */
#include "engine/scene/Picture.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Brush.h"

#include <algorithm>

namespace Engine {

void Picture::ReadPicture(const Blueprint& blueprint)
{
    const Markup& markup = blueprint.markup;
    // A texture takes precedence over a sprite; with neither, `sprite` keeps its value.
    if (markup.Has("texture"))
        sprite = &blueprint.library.TextureNamed(markup.Text("texture"));
    else if (const std::string name = markup.Text("sprite", ""); !name.empty())
        sprite = &blueprint.SpriteNamed(name);
    color = markup.Colour("color");
    fillAmount = markup.Number("fill", 1);
    fillMethod = markup.Choice<FillMethod>("fillMethod",
                                           {{"horizontal", FillMethod::Horizontal}, {"radial", FillMethod::Radial}});
}

void Picture::DrawPicture(const Brush& brush, Rect rect, Color tint, bool forceGrey) const
{
    // Written so that a fill of 0/0 counts as empty.
    if (!sprite || !(fillAmount > 0))
        return;
    const float fill = std::min(fillAmount, 1.f);
    const Sprite& shown = forceGrey || (material && material->grey) ? brush.rasterizer.GreyCopy(*sprite) : *sprite;
    if (fillMethod == FillMethod::Radial)
        return brush.Pie(shown, rect, fill, tint);

    // A fill of 0.25 leaves 50 of a width of 200. The quad cuts its texture by the same share, so
    // it is trimmed rather than squeezed.
    rect.max = rect.At({fill, 1});
    if (shown.Sliced())
        brush.NineSlice(shown, rect, tint);
    else
        brush.Quad(*shown.texture, rect, {shown.uv.min, shown.uv.At({fill, 1})}, tint);
}

} // namespace Engine
