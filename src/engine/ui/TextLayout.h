// Breaks English and Chinese text into lines, shrinking it until it fits its box.
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

struct TextLayout {
    /// In units of the font size.
    static constexpr float LineHeight = 1.2f;

    struct Line {
        size_t begin;
        size_t end;
        float width; ///< in units of the font size
    };

    /// Lays out the text anew, in the room that the last one left. `advance` gives a character's width in units of the
    /// font size.
    void Arrange(std::u32string_view text, float wantedSize, Vec2 box, const std::function<float(char32_t)>& advance);

    float fontSize = 0;
    std::vector<Line> lines;

private:
    std::vector<float> offsets; ///< where each character starts
};

} // namespace Engine
