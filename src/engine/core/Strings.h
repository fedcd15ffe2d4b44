// Cutting text up and reading numbers and characters from it.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Splits at every separator; empty fields count.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Splits at runs of white space.
std::vector<std::string_view> SplitWords(std::string_view text);

/// Splits into lines without their endings. A final line break starts no new line.
std::vector<std::string_view> SplitLines(std::string_view text);

/// The number that the whole text spells, if it does.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// Into `characters`, in place of what they were, in the room they had.
void DecodeUtf8(std::string_view text, std::u32string& characters);

/// From here on characters are Chinese, or its full-width punctuation.
inline constexpr char32_t FirstIdeograph = 0x2E80;

} // namespace Engine
