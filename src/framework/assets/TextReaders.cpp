/*
 * Fills a store passed in by the caller from a text, and answers with a bool that the caller must
 * act on. Both readers stop at the first entry they can't take, and nothing here removes the
 * entries added before it.
 */
#include "framework/assets/TextReaders.h"

#include "engine/core/Markup.h"
#include "engine/runtime/ConfigStore.h"
#include "engine/runtime/Localization.h"

#include <algorithm>

namespace Pellfold {

bool TableConfigHelper::ParseData(ConfigStore& config, std::string_view text)
{
    // A line with four or six fields ends the reading with false, and so does a key that AddConfig
    // refuses.
    return std::ranges::all_of(SplitLines(text), [&](std::string_view line) {
        const auto fields = Split(line, '\t');
        return line.starts_with('#') || (fields.size() == 5 && config.AddConfig(fields[2], fields[4]));
    });
}

bool XmlLocalizationHelper::ParseData(Localization& localization, std::string_view text)
{
    try {
        const Markup root = Markup::Parse(text, "dictionary");
        if (root.tag != "Dictionaries")
            return false;
        for (const Markup& dictionary : root.children) {
            // Only the current language is read, so it must be settled before this runs. A text
            // without a dictionary for it still gives true and adds nothing.
            if (dictionary.tag != "Dictionary" || dictionary.Text("Language") != NameOf(localization.language))
                continue;
            for (const Markup& entry : dictionary.children)
                if (entry.tag == "String" && !localization.AddRawString(entry.Text("Key"), entry.Text("Value")))
                    return false;
        }
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace Pellfold
