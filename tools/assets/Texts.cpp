/*
 * Gathers the translated texts from .tsv files, checks them and writes them as XML dictionaries.
 * Texts from a file named startup go into one document that holds every language; the rest get a
 * document for each language. ReadTexts fills the map through AddText, and AddDictionaries then
 * goes over it twice for each language, once for either kind.
 */
#include "assets/Texts.h"

#include "assets/Tsv.h"
#include "assets/Xml.h"
#include "engine/core/Strings.h"

#include <set>

namespace Assets {
namespace {

// A line break would end the row in a .tsv file, so cells spell it as a backslash and an n.
std::string WithLineBreaks(std::string cell)
{
    for (size_t at = cell.find("\\n"); at != std::string::npos; at = cell.find("\\n", at))
        cell.replace(at, 2, "\n");
    return cell;
}

/// The n of every {n} in the text.
std::set<int> Arguments(std::string_view text)
{
    std::set<int> arguments;
    // "{0} of {1:N0}" gives 0 and 1, as the number ends at a colon or brace. A brace without a
    // number after it is passed over.
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        if (const auto number = Engine::ParseNumber<int>(text.substr(at + 1, text.find_first_of(":}", at) - at - 1)))
            arguments.insert(*number);
    return arguments;
}

void AddText(const TsvRow& row, bool atStartup, Texts& texts, Problems& problems)
{
    const std::string key = WithLineBreaks(row.cells[0]);
    const Text text{row.where, {WithLineBreaks(row.cells[1]), WithLineBreaks(row.cells[2])}, atStartup};
    const auto& [english, chinese] = text.translations;
    // Arguments are compared as sets, so a translation may reorder or repeat them: "{0} {1}"
    // agrees with "{1} {0} {0}".
    if (key.empty() || english.empty() || chinese.empty())
        problems.Add(row.where, "a text needs a key and both translations");
    else if (Arguments(english) != Arguments(chinese))
        problems.Add(row.where, "the translations of '{}' take different arguments", key);
    // Faulty texts are added too, so that a later use of the same key is still noticed. The first
    // text keeps the key.
    if (const auto [first, isNew] = texts.emplace(key, text); !isNew)
        problems.Add(row.where, "the key '{}' is already used at {}", key, first->second.where);
}

// `language` indexes both Languages and the translations, so the two must have the same order,
// English before Chinese as in AddText.
std::string Dictionary(const Texts& texts, size_t language, bool atStartup)
{
    std::string xml = fmt::format("  <Dictionary Language=\"{}\">\n", Languages[language]);
    for (const auto& [key, text] : texts)
        if (text.atStartup == atStartup)
            xml += fmt::format("    <String Key=\"{}\" Value=\"{}\"/>\n", EscapeXml(key),
                               EscapeXml(text.translations[language]));
    return xml + "  </Dictionary>\n";
}

Job Document(const std::string& dictionaries)
{
    return Job::Of("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Dictionaries>\n" + dictionaries + "</Dictionaries>\n");
}

} // namespace

Texts ReadTexts(const Path& folder, Problems& problems)
{
    Texts texts;
    for (const Path& file : FindFiles(folder, ".tsv"))
        problems.Attempt([&] {
            for (const TsvRow& row : ReadTsv(file, {"Key", "English", "Chinese"}))
                AddText(row, file.stem() == "startup", texts, problems);
        });
    return texts;
}

void AddDictionaries(const Texts& texts, Pipeline& pipeline)
{
    std::string startup;
    for (size_t language = 0; language < Languages.size(); ++language) {
        pipeline.Add(fmt::format("Localization/{}/Dictionaries/Default.xml", Languages[language]), "text",
                     Document(Dictionary(texts, language, false)));
        startup += Dictionary(texts, language, true);
    }
    // Added after the loop, when `startup` holds a dictionary for each language.
    pipeline.Add("Localization/Startup.xml", "text", Document(startup));
}

} // namespace Assets
