// Holds the few texts that are there before the real dictionary has loaded.
#pragma once

#include "framework/Game.h"
#include "framework/assets/TextReaders.h"

#include <string>

namespace Pellfold {

class BuildDataComponent {
public:
    explicit BuildDataComponent(std::string defaultDictionary)
        : m_DefaultDictionaryTextAsset(std::move(defaultDictionary))
    {
    }

    void InitDefaultDictionary() const
    {
        if (!m_DefaultDictionaryTextAsset.empty())
            XmlLocalizationHelper::ParseData(Game::Localization(), m_DefaultDictionaryTextAsset);
    }

private:
    std::string m_DefaultDictionaryTextAsset;
};

} // namespace Pellfold
