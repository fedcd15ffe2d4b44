#include "data/SavedRecords.h"

#include "engine/core/Files.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

namespace Lumbrook {
namespace {

/// The player's names of the parts of a save, by their text key: English, then Chinese.
std::map<std::string, std::pair<std::string, std::string>> PartNames()
{
    std::map<std::string, std::pair<std::string, std::string>> names;
    std::istringstream text(Engine::ReadFile(LUMBROOK_CONTENT "/text/saves.tsv"));
    for (std::string line; std::getline(text, line);) {
        std::vector<std::string> cells(1);
        for (const char c : line)
            if (c == '\t')
                cells.emplace_back();
            else
                cells.back().push_back(c);
        cells.resize(3);
        names[cells[0]] = {cells[1], cells[2]};
    }
    return names;
}

// Each key is listed once, found as itself and not by a family, pays exactly when it has a settle, and names a part
// that the player can read in both languages.
TEST(TheSave, ListsEachKeyOnceWithAPartNamedInBothLanguages)
{
    const auto names = PartNames();
    std::set<std::string> keys;
    ForEachSavedKey([&](const RecordFacts& facts) {
        SCOPED_TRACE(facts.key);
        EXPECT_TRUE(keys.insert(facts.key).second) << "listed twice";
        const Engine::SavedKey* known = TheSave().Find(facts.key);
        ASSERT_NE(known, nullptr);
        EXPECT_EQ(known->key, facts.key);
        EXPECT_FALSE(known->family);
        EXPECT_EQ(known->pays, facts.settle != nullptr);
        EXPECT_EQ(PartOfTheSave(facts.key), facts.part);
        const auto name = names.find(facts.part);
        ASSERT_NE(name, names.end()) << facts.part << " has no line in saves.tsv";
        EXPECT_NE(name->second.first, "") << facts.part << " has no English name";
        EXPECT_NE(name->second.second, "") << facts.part << " has no Chinese name";
    });
    EXPECT_EQ(PartOfTheSave("Later.Record"), "Save part.Other");
    EXPECT_EQ(TheSave().Find("Setting.LaterBuildsChoice"), nullptr) << "a later build's setting is unknown";
}

} // namespace
} // namespace Lumbrook
