/*
 * Typesets text into placed glyphs and draws them as quads. Draw compares the present rectangle,
 * pixel scale and rasterizer generation with those of the last typesetting and repeats it when
 * they differ; SetText forces that by clearing them. The layout decides line breaks and the final
 * font size, and Typeset then places glyphs by the alignment.
 */
#include "engine/ui/Label.h"

#include "engine/core/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace Engine {

Label::Label(const Blueprint& blueprint)
    : Widget(blueprint), color(blueprint.markup.Colour("color")), text(blueprint.markup.Text("raw", "")),
      fontSize(blueprint.markup.Number("font")), outlineWidth(blueprint.markup.Number("outline", 0)),
      outlineColor(blueprint.markup.Colour("outlineColor")),
      alignment(blueprint.markup.Choice<float>("align", {{"centre", 0.5f}, {"left", 0.f}, {"right", 1.f}}),
                blueprint.markup.Choice<float>("valign", {{"centre", 0.5f}, {"bottom", 0.f}, {"top", 1.f}}))
{
    // A key takes precedence over raw text, and an unknown one stops the loading.
    if (const std::string key = blueprint.markup.Text("text", ""); !key.empty()) {
        const std::string* localized = blueprint.library.FindText(key);
        if (!localized)
            throw blueprint.markup.Fault(fmt::format("no text has the key '{}'", key));
        text = *localized;
    }
    // The parent's size isn't used here, so the anchors' share is taken of the reference screen:
    // anchors across its full width with a sizeDelta of -40 count as 710.
    if (glm::any(glm::lessThanEqual(sizeDelta + anchors.Size() * Stage::ReferenceSize, Vec2{0})))
        throw blueprint.markup.Fault("a label needs a size");
}

void Label::SetText(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    // A cleared record has 0 pixels per unit, which the stage never reports, so the next Draw is
    // sure to typeset.
    typesetFor = {};
}

void Label::Draw(const Brush& brush) const
{
    const Conditions now{Bounds(), The<Stage>().PixelsPerUnit(), brush.rasterizer.Generation()};
    // The new conditions are stored before Typeset runs, since it reads the rectangle and scale
    // from them.
    if (std::exchange(typesetFor, now) != now)
        Typeset(brush.rasterizer);

    const auto draw = [&](const std::vector<Glyph>& glyphs, Color tint) {
        // Ten glyphs at 0.55 show five. Characters without a picture aren't in the lists and so
        // don't count.
        const auto count = static_cast<size_t>(static_cast<float>(glyphs.size()) * std::clamp(revealed, 0.f, 1.f));
        for (const Glyph& glyph : std::span(glyphs).first(count))
            brush.Quad(*glyph.texture, glyph.box, glyph.uv, tint);
    };
    // All outlines go first, so that none covers a neighbouring letter.
    draw(outlines, outlineColor.Faded(color.a));
    draw(letters, color);
}

void Label::Typeset(Rasterizer& rasterizer) const
{
    // How far the baseline lies below the middle of a line, in units of the font size.
    constexpr float BaselineDrop = 0.35f;

    outlines.clear();
    letters.clear();
    const Font& font = The<Stage>().font;
    if (font.faces.empty())
        return;

    DecodeUtf8(text, characters);
    const Rect& box = typesetFor.box;
    layout.Arrange(characters, fontSize, box.Size(), [&](char32_t c) { return rasterizer.Advance(font, c); });
    const float size = layout.fontSize;

    // In a small window glyphs are made at twice their size, which keeps them smooth between pixels.
    const float density = typesetFor.pixelsPerUnit * (typesetFor.pixelsPerUnit < 1.25f ? 2 : 1);
    // A size of 30 at 1 pixel per unit is made at 60 pixels, and at 2 pixels per unit also at 60.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * density)));
    // The outline shrinks with the text: width 4 at font size 40, shrunk to 20, is 2 units, or 4
    // pixels at density 2.
    const auto outlinePixels = static_cast<int>(std::lround(outlineWidth * size / fontSize * density));

    const float height = size * (1 + TextLayout::LineHeight * static_cast<float>(layout.lines.size() - 1));
    // The mix finds the top of the text block, from resting on the bottom edge at 0 to touching
    // the top edge at 1. The first baseline lies 0.85 of the size below it, 17 units at size 20.
    Vec2 pen{0, glm::mix(box.min.y + height, box.max.y, alignment.y) - size * (0.5f + BaselineDrop)};
    const auto place = [&](std::vector<Glyph>& into, Glyph glyph) {
        if (glyph.texture)
            into.push_back({glyph.texture, glyph.uv, {pen + glyph.box.min * size, pen + glyph.box.max * size}});
    };
    for (const auto& line : layout.lines) {
        pen.x = glm::mix(box.min.x, box.max.x - line.width * size, alignment.x);
        for (size_t i = line.begin; i < line.end; ++i) {
            if (outlinePixels > 0)
                place(outlines, rasterizer.GlyphOf(font, characters[i], pixelSize, outlinePixels));
            place(letters, rasterizer.GlyphOf(font, characters[i], pixelSize, 0));
            pen.x += rasterizer.Advance(font, characters[i]) * size;
        }
        pen.y -= size * TextLayout::LineHeight;
    }
}

} // namespace Engine
