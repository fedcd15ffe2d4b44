// The list of texts, and the dictionaries made from it.
#pragma once

#include "assets/Pipeline.h"

#include <array>
#include <map>
#include <string>

namespace Assets {

inline constexpr std::array Languages{"English", "ChineseSimplified"};

struct Text {
    std::string where;
    std::array<std::string, Languages.size()> translations;
    bool atStartup = false; ///< needed before the dictionary has loaded
};

/// By key.
using Texts = std::map<std::string, Text, std::less<>>;

Texts ReadTexts(const Path& folder, Problems& problems);
void AddDictionaries(const Texts& texts, Pipeline& pipeline);

} // namespace Assets
