/*
 * Cuts text into views and decodes UTF-8 in a single pass. The splitters copy no characters: their
 * results point into the caller's text and last only as long as it does. SplitLines builds on
 * Split and then tidies its fields.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>

namespace Engine {

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        fields.push_back(text.substr(0, end));
    // The rest after the last separator counts even if empty, so there is at least one field and
    // SplitLines can call back() on empty text.
    fields.push_back(text);
    return fields;
}

std::vector<std::string_view> SplitWords(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = 0; (start = text.find_first_not_of(Blanks, start)) != std::string_view::npos;) {
        const size_t end = std::min(text.find_first_of(Blanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    auto lines = Split(text, '\n');
    if (lines.back().empty())
        lines.pop_back();
    for (auto& line : lines)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    return lines;
}

void DecodeUtf8(std::string_view text, std::u32string& characters)
{
    characters.clear();
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const int leadingOnes = std::countl_one(byte);
        // Exactly one leading 1 marks a continuation byte, which adds six bits: C3 A9 gives 3,
        // then 3 << 6 | 0x29 = 0xE9.
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << 6 | (byte & 0x3FU);
        else
            characters.push_back(byte & (0x7FU >> leadingOnes));
    }
}

} // namespace Engine
