#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(TextLayoutTest, WrapsWhereEachLanguageAllowsAndShrinksWhenThatIsNotEnough)
{
    struct Case {
        std::u32string text;
        Vec2 box;
        std::vector<std::u32string> lines;
        float fontSize;
    };
    const std::vector<Case> cases{
        {U"one two three", {140, 100}, {U"one two", U"three"}, 20},
        {U"a\n\nb", {140, 100}, {U"a", U"", U"b"}, 20},
        {U"流光溪谷，你好", {80, 100}, {U"流光溪", U"谷，你好"}, 20},
        // A date keeps together, but may go to the next line whole.
        {U"恢复到2027年1月3日", {180, 100}, {U"恢复到", U"2027年1月3日"}, 20},
        {U"收集3个苹果", {80, 100}, {U"收集3个", U"苹果"}, 20},
        {U"unbreakable", {110, 100}, {U"unbreakable"}, 10},
        {U"one two three", {140, 22}, {U"one two three"}, 10},
        {U"", {10, 20}, {U""}, 20},
    };
    // One layout for all, as a label keeps its own: each text is laid out as if it were the first.
    TextLayout layout;
    for (const Case& expected : cases) {
        layout.Arrange(expected.text, 20, expected.box, [](char32_t) { return 1.f; });
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines)
            lines.push_back(expected.text.substr(line.begin, line.end - line.begin));
        EXPECT_EQ(lines, expected.lines);
        EXPECT_EQ(layout.fontSize, expected.fontSize);
    }
}

} // namespace
} // namespace Engine
