// Text in the stage's font, outlined if wanted, which wraps and shrinks to stay inside its rectangle.
#pragma once

#include "engine/scene/Rasterizer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Label : public Widget {
public:
    explicit Label(const Blueprint& blueprint);

    Color color;
    /// The share of the characters that is drawn, for text that types itself.
    float revealed = 1;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }
    /// The size at which the text was last drawn, once it has shrunk to fit; 0 before the first drawing.
    float DrawnFontSize() const { return layout.fontSize; }
    /// How wide its widest line was last drawn, in its own units.
    float DrawnWidth() const
    {
        float widest = 0;
        for (const TextLayout::Line& line : layout.lines)
            widest = std::max(widest, line.width);
        return widest * layout.fontSize;
    }

    void Draw(const Brush& brush) const override;

private:
    /// Everything but the text on which the placed glyphs depend.
    struct Conditions {
        Rect box;
        float pixelsPerUnit = 0;
        int generation = 0;
        bool operator==(const Conditions&) const = default;
    };

    void Typeset(Rasterizer& rasterizer) const;

    std::string text;
    float fontSize;
    float outlineWidth;
    Color outlineColor;
    Vec2 alignment;

    mutable Conditions typesetFor;
    // Kept from one typesetting to the next for their room, so that a changing text allocates nothing.
    mutable std::u32string characters;
    mutable TextLayout layout;
    mutable std::vector<Glyph> outlines;
    mutable std::vector<Glyph> letters;
};

} // namespace Engine
