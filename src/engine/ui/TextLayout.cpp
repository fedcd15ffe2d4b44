/*
 * Sums the character widths once, then wraps the text again at each smaller font size until the
 * lines fit the box. The sums are in units of the font size, so they hold for all sizes and just
 * the room, box.x / fontSize, changes between attempts.
 */
#include "engine/ui/TextLayout.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsDigit(char32_t character)
{
    return character >= '0' && character <= '9';
}

/// Whether a line may end before `text[i]`. A number keeps the ideographs that count it, as in "2027年1月3日".
bool CanBreakAt(std::u32string_view text, size_t i)
{
    constexpr std::u32string_view NeverFirst = U" ，。、；：？！）》」』”’…—～,.;:?!)";
    constexpr std::u32string_view NeverLast = U"（《「『“‘(";
    const char32_t before = text[i - 1];
    const char32_t after = text[i];
    if (NeverFirst.find(after) != std::u32string_view::npos || NeverLast.find(before) != std::u32string_view::npos)
        return false;
    if (IsDigit(before) && after >= FirstIdeograph)
        return false;
    // In "年1" the digit stays if another digit stands before the ideograph, which holds "2027年1月"
    // together.
    if (before >= FirstIdeograph && IsDigit(after) && i >= 2 && IsDigit(text[i - 2]))
        return false;
    return before == ' ' || before >= FirstIdeograph || after >= FirstIdeograph;
}

/// A word wider than `room` is kept whole, on a line that overflows.
void Wrap(std::u32string_view text, const std::vector<float>& offsets, float room, std::vector<TextLayout::Line>& lines)
{
    const auto line = [&](size_t begin, size_t end) {
        // Trailing spaces don't count towards the width, so a space never pushes its line over the
        // edge.
        while (end > begin && text[end - 1] == ' ')
            --end;
        return TextLayout::Line{begin, end, offsets[end] - offsets[begin]};
    };

    lines.clear();
    size_t begin = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            lines.push_back(line(begin, i));
            begin = i + 1;
            continue;
        }
        if (i > begin && CanBreakAt(text, i))
            lastBreak = i;
        // A break at or before `begin` is already used up, so a line without a newer one runs on
        // past the room. Otherwise the line ends at the last break, and the characters since then
        // open the next line.
        if (lastBreak > begin && line(begin, i + 1).width > room) {
            lines.push_back(line(begin, lastBreak));
            begin = lastBreak;
        }
    }
    // Runs for empty text too, so there is at least one line, which the maximum and the `size() -
    // 1` in Arrange depend on.
    lines.push_back(line(begin, text.size()));
}

} // namespace

void TextLayout::Arrange(std::u32string_view text, float wantedSize, Vec2 box,
                         const std::function<float(char32_t)>& advance)
{
    constexpr float SmallestSize = 6;

    offsets.assign(1, 0);
    for (const char32_t character : text)
        offsets.push_back(offsets.back() + advance(character));

    // Goes down in steps of 1 and stops at the first size of 6 or less, fitting or not: a wanted
    // 20.5 can end at 5.5.
    for (fontSize = wantedSize;; --fontSize) {
        Wrap(text, offsets, box.x / fontSize, lines);
        // The first line is 1 high and each further one adds 1.2, so three lines need 3.4, or 68
        // units at size 20.
        const Vec2 needed{std::ranges::max(lines, {}, &Line::width).width,
                          1 + LineHeight * static_cast<float>(lines.size() - 1)};
        if ((needed.x * fontSize <= box.x && needed.y * fontSize <= box.y) || fontSize <= SmallestSize)
            return;
    }
}

} // namespace Engine
