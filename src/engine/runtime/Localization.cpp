/*
 * Looks texts up by key and fills in their arguments, and turns languages into names and back by
 * their place in one array. Formatting goes through the plain lookup, so a missing key is logged
 * there and then serves as the pattern itself.
 */
#include "engine/runtime/Localization.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// In the order of the enum, because both conversions go by index: Korean is 3 here and there.
constexpr std::array<std::string_view, 7> LanguageNames{"English", "ChineseSimplified", "Japanese", "Korean",
                                                        "German",  "Spanish",           "French"};

/// A width is padded out whatever it is, so "{0:2000000000}" in a dictionary would take all memory.
void ExpectModestWidths(std::string_view pattern)
{
    constexpr size_t LongestFormat = 4;
    for (size_t open = 0; (open = pattern.find('{', open)) != std::string_view::npos; ++open) {
        const std::string_view field = pattern.substr(open, pattern.find('}', open) - open);
        // "{0:02" gives "02". Without a colon the minimum picks the last character, so "{0" gives
        // an empty format.
        const std::string_view format = field.substr(std::min(field.find(':'), field.size() - 1) + 1);
        // Four characters allow a width of 9999 at most. A nested field as in "{0:{1}}" would take
        // its width from an argument, unseen here.
        if (format.size() > LongestFormat || format.find('{') != std::string_view::npos)
            throw fmt::format_error("a width is too large");
    }
}

} // namespace

std::string_view NameOf(Language language)
{
    return LanguageNames.at(static_cast<size_t>(language));
}

std::optional<Language> ParseLanguage(std::string_view name)
{
    const auto* found = std::ranges::find(LanguageNames, name);
    if (found == LanguageNames.end())
        return std::nullopt;
    return static_cast<Language>(found - LanguageNames.begin());
}

bool Localization::AddRawString(std::string key, std::string value)
{
    // An existing text stays as it is, so the first one added for a key wins.
    return !key.empty() && texts.emplace(std::move(key), std::move(value)).second;
}

const std::string* Localization::Find(std::string_view key) const
{
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

std::string Localization::GetString(std::string_view key) const
{
    if (const std::string* text = Find(key))
        return *text;
    Log("no text has the key '{}'", key);
    return std::string(key);
}

std::string Localization::Format(std::string_view key, fmt::format_args args) const
{
    std::string pattern = GetString(key);
    try {
        // Has to come before vformat, which would already do the padding.
        ExpectModestWidths(pattern);
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& error) {
        Log("the text of '{}' doesn't fit its arguments: {}", key, error.what());
        return pattern;
    }
}

} // namespace Engine
