// The readers of the configuration file and of the dictionaries.
#pragma once

#include "framework/Namespaces.h"

#include <string_view>

namespace Engine {
class ConfigStore;
class Localization;
} // namespace Engine

namespace Pellfold {

namespace TableConfigHelper {
/// Every line is a "#" comment or five tab-separated fields, of which the third is the key and the fifth the value.
bool ParseData(ConfigStore& config, std::string_view text);
} // namespace TableConfigHelper

namespace XmlLocalizationHelper {
/// Takes the strings of the current language.
bool ParseData(Localization& localization, std::string_view text);
} // namespace XmlLocalizationHelper

} // namespace Pellfold
