// The current language and its texts by key.
#pragma once

#include <fmt/core.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class Language { English, ChineseSimplified, Japanese, Korean, German, Spanish, French };

std::string_view NameOf(Language language);
std::optional<Language> ParseLanguage(std::string_view name);

class Localization {
public:
    explicit Localization(Language systemLanguage) : language(systemLanguage) { }

    Language language;

    /// Refuses a key that is empty or already there.
    bool AddRawString(std::string key, std::string value);
    const std::string* Find(std::string_view key) const;

    /// A key without a text is logged and stands for itself.
    std::string GetString(std::string_view key) const;
    /// Fills in "{0}", "{1:02}" and the like.
    template <class... Args>
    std::string GetString(std::string_view key, const Args&... args) const
    {
        return Format(key, fmt::make_format_args(args...));
    }

private:
    std::string Format(std::string_view key, fmt::format_args args) const;

    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace Engine
