/*
 * Checks how the player's records survive being written, damaged and read again. The fixture holds
 * a scratch folder, a few table rows, a store over that folder and a GameSetting built on both.
 * Tests change the live records or plant raw record text in the store, save, then restart so that
 * only what reached the disk counts. What they compare afterwards is the live records, the log of
 * the start and the store's account of where its records came from.
 */
#include "data/GameSetting.h"

#include "data/SavedRecords.h"
#include "engine/core/Living.h"
#include "engine/runtime/SettingStore.h"
#include "support/Faults.h"
#include "support/FewRows.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <optional>

using namespace Lumbrook;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// The constructor already makes one start on an empty folder, so each test begins as a new player.
// The members stand in order of dependence: the setting is built on the store and the tables, and
// goes before them when the fixture is destroyed.
struct SavedGame : testing::Test {
    SavedGame()
    {
        tables.Set<DRItem>({{1101}, {1102}});
        tables.Set<DRLevel>({{1}, {2}});
        // Task 1 opens task 2. The damage tests rely on this: a save with task 1 done must come
        // back with task 2 open.
        tables.Set<DRTask>({{.Id = 1, .NextTask1 = 2}, {2}});
        tables.Set<DRTaskMain>({{1}, {2}});
        tables.Set<DRShop>({{7}});
        Restart();
    }

    /// As after a crash: only what was written out is left.
    void Restart()
    {
        // The setting was built on the store that the next line replaces, so it has to be gone
        // first. Init then comes last, because it reads the records out of the new store.
        setting.reset();
        store.emplace(folder.path, TheSave());
        setting.emplace(*store, tables);
        GameSetting::Init();
    }

    /// Returns what the start logs.
    std::string RestartWith(std::initializer_list<std::pair<const char*, const char*>> records)
    {
        // With a live setting, a Save of the store takes the records from memory and would write
        // over the planted text. Records that aren't named here keep the text they had in the
        // store.
        setting.reset();
        for (const auto& [key, text] : records)
            store->SetString(key, text);
        store->Save();
        return LogOf([this] { Restart(); });
    }

    ScratchFolder folder;
    FewRows tables;
    std::optional<Engine::SettingStore> store;
    std::optional<Engine::Living<GameSetting>> setting;
};

} // namespace

TEST_F(SavedGame, ANewPlayerHasTheDefaultsAndNothingIsWritten)
{
    const auto texts = GameSetting::RecordTexts();
    EXPECT_EQ(texts.size(), 17u);
    EXPECT_EQ(texts.at("UserData"),
              R"({"Gold":0,"Diamond":20,"Energy":100,"EnergyTime":0,"Level":1,"Exp":0,"CameraX":-2.8,"CameraY":0.6,)"
              R"("PlayTime":0,"Purchases":[]})");
    EXPECT_EQ(texts.at("InventoryItemData"), R"({"Items":[],"OpenNum":5})");
    EXPECT_EQ(texts.at("ShowItemData"), R"({"Items":[1101,1102,1103,1104,1105]})");
    EXPECT_THAT(texts.at("GameTaskDataKey"), HasSubstr(R"("DailyTask":{"Id":0,"Time":0})"));
    // Defaults alone are no reason to write: a Save with nothing changed creates no file.
    store->Save();
    EXPECT_FALSE(folder.Has("settings.json"));
}

TEST_F(SavedGame, MissingFieldsKeepTheirDefaultsAndUnknownOnesAreIgnored)
{
    // The fields are found by name, so y may stand before x. PlayTime is beyond 32 bits and must
    // come back exact. A saved list replaces the default one: ShowItemData ends with 1102 alone,
    // not with 1102 added to the five defaults.
    EXPECT_EQ(RestartWith({{"UserData", R"({"Gold":7,"Pets":[1],"PlayTime":63939000000,"CameraY":2})"},
                           {"ShopData", R"({"Items_storage":[{"y":5,"x":7}]})"},
                           {"ShowItemData", R"({"Items":[1102]})"}}),
              "");
    const UserData& user = GameSetting::CurUserData();
    EXPECT_EQ(std::tie(user.Gold, user.Diamond, user.PlayTime, user.CameraY), std::tuple(7, 20, 63939000000, 2.0f));
    EXPECT_THAT(GameSetting::CurItemShowData().Items, ElementsAre(1102));
    EXPECT_THAT(GameSetting::RecordTexts().at("ShopData"), HasSubstr(R"("Items_storage":[{"x":7,"y":5}])"));
}

// A piece moves from the board to the bag between two writes. If a write held only the record it
// was asked for, a restart could show the piece in both places or in neither.
TEST_F(SavedGame, EveryWriteIsOneMomentOfTheWholeGame)
{
    const CheckerItemAttr piece{.ItemId = 1101, .CheckerType = CheckerType::NormalChecker, .Col = 2, .Row = 4};
    // The hook copies this list into the board record when a write collects the records, so the
    // board is as fresh as the record that asked for the write.
    std::vector<CheckerItemAttr> openBoard{piece};
    (*setting)->beforeHandOver = [&] { GameSetting::CurCheckerItemData().Items = openBoard; };
    GameSetting::SaveTask(true);

    openBoard.clear();
    GameSetting::CurInventoryData().Items.push_back(piece);
    GameSetting::CurUserData().Gold = 9;
    // This asks for the inventory, yet the emptied board and Gold 9 must reach the file in the
    // same write.
    GameSetting::SaveInventory(true);
    GameSetting::CurUserData().Gold = 10;
    // Passing false leaves the file alone, so the restart finds Gold 9 and not 10.
    GameSetting::SaveUser(false);

    Restart();
    EXPECT_THAT(GameSetting::CurInventoryData().Items, ElementsAre(piece));
    EXPECT_THAT(GameSetting::CurCheckerItemData().Items, ElementsAre());
    EXPECT_EQ(GameSetting::CurUserData().Gold, 9);
}

TEST_F(SavedGame, AWriteBeforeInitLeavesTheRecordsAlone)
{
    RestartWith({{"UserData", R"({"Gold":7})"}});
    // A GameSetting that exists but hasn't run Init holds no loaded records. A write at this
    // point, here for a language choice, must keep the stored Gold of 7 and not put defaults over
    // it.
    setting.emplace(*store, tables);
    store->SetString("Setting.Language", "English");
    store->Save();
    Restart();
    EXPECT_EQ(GameSetting::CurUserData().Gold, 7);
}

// One unreadable field condemns its whole record: with Diamond given as text, the Gold of 5 beside
// it is dropped too. The numbers go just past their types, such as 2147483648 for an int. Other
// records aren't touched, so StarNum stays 3.
TEST_F(SavedGame, ARecordThatDoesntReadIsDamageAndAloneStartsOver)
{
    for (const char* text : {"", "{\"Gold\":5", "[]", "null", R"({"Gold":5,"Diamond":"9"})", R"({"Gold":1.5})",
                             R"({"Gold":2147483648})", R"({"PlayTime":9223372036854775808})", R"({"CameraX":1e99})"}) {
        SCOPED_TRACE(text);
        EXPECT_THAT(RestartWith({{"UserData", text}, {"TaskData", R"({"StarNum":3})"}}),
                    HasSubstr("UserData is damaged"));
        EXPECT_EQ(GameSetting::CurUserData().Gold, 0) << "no file held a whole UserData";
        EXPECT_EQ(GameSetting::CurTaskData().StarNum, 3);
        EXPECT_THAT(store->Loaded().lost, ElementsAre("UserData"));
    }
    // Writing out the defaults that replaced the lost record ends the damage, and the next start
    // has nothing to report about the file.
    store->Save();
    EXPECT_THAT(LogOf([this] { Restart(); }), Not(HasSubstr("settings.json: "))) << "the file is written whole";
    EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::AsSaved);
}

TEST_F(SavedGame, DamageNeitherWipesNorStrandsAPlayer)
{
    // Nothing else in this save shows progress, so a lost guide simply begins again.
    RestartWith({{"GuideData", "?"}});
    EXPECT_EQ(GameSetting::CurGuideData().GuideStep, NoviceGuideStep::First1);

    // Here task 1 is done, so the player must be past the guide. The lost records are worked out
    // from that: the guide counts as finished, an order is dealt, and task 2 opens because it
    // follows task 1.
    RestartWith({{"GuideData", "?"}, {"GameTaskDataKey", "?"}, {"TaskData", R"({"DoneTasks":[1]})"}});
    store->Save();
    Restart();
    EXPECT_EQ(GameSetting::CurGuideData().GuideStep, NoviceGuideStep::GuideAllDone);
    EXPECT_THAT(GameSetting::CurGameTaskData().AllTasks, ElementsAre(GameTaskAttr{1, 0}));
    EXPECT_THAT(GameSetting::CurTaskData().DoingTasks, ElementsAre(2));

    RestartWith({{"TaskData", "?"}});
    EXPECT_THAT(GameSetting::CurTaskData().DoingTasks, ElementsAre(2)) << "from the backup";

    setting.reset();
    // Each write moves the older files back one place. Two damaged writes therefore leave a whole
    // TaskData only in the third file, and the three writes further down leave none.
    for (const char* damage : {"!", "?"}) {
        store->SetString("TaskData", damage);
        store->Save();
    }
    Restart();
    EXPECT_THAT(GameSetting::CurTaskData().DoingTasks, ElementsAre(2)) << "from the file before the backup";
    EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::FromEarlier);

    setting.reset();
    for (const char* damage : {"!", "?", "#"}) {
        store->SetString("TaskData", damage);
        store->Save();
    }
    Restart();
    // DoneTasks was in the same lost record, so no progress is left to follow from and the first
    // task opens again.
    EXPECT_THAT(GameSetting::CurTaskData().DoingTasks, ElementsAre(1)) << "damaged in all three files";
    EXPECT_THAT(store->Loaded().lost, ElementsAre("TaskData"));
}

TEST_F(SavedGame, ADamagedRecordComesBackFromTheBackupAndIsWrittenAgainAtOnce)
{
    RestartWith({{"UserData", R"({"Gold":5853})"}, {"TaskData", R"({"StarNum":3})"}});
    for (const int stars : {4, 5}) { // the second write leaves UserData as the first wrote it
        GameSetting::CurTaskData().StarNum = stars;
        store->Save();
    }
    const std::string whole = folder.Read("settings.json");

    // A record is stored as text inside the file's own JSON, which is why its quotes are escaped
    // here.
    const std::string gold = R"(\"Gold\":5853)";
    const size_t cut = whole.find(gold);
    ASSERT_NE(cut, std::string::npos);
    // The four characters kept are the backslash, the quote and "Go". The added quote and brace
    // close the string and the object, so the file still parses and only the UserData text is
    // broken. TaskData stands before the cut and keeps its 5 stars.
    folder.Write("settings.json", whole.substr(0, cut + 4) + "\"\n}\n"); // UserData cut off inside its text
    EXPECT_THAT(LogOf([this] { Restart(); }), HasSubstr("UserData is taken from an older file"));
    EXPECT_EQ(GameSetting::CurUserData().Gold, 5853);
    EXPECT_EQ(GameSetting::CurTaskData().StarNum, 5) << "nothing of the last write is lost";
    EXPECT_EQ(store->Loaded().outcome, Engine::SaveOutcome::Rebuilt)
        << "the backup holds the very UserData that the file was written with";
    EXPECT_THAT(store->Loaded().fromBackup, ElementsAre("UserData"));
    EXPECT_TRUE(store->Loaded().lost.empty());

    // The backup must hold the gold after the very first of these writes, so the damaged text may
    // not be passed on to it.
    for (int write = 0; write < 3; ++write) {
        GameSetting::CurTaskData().StarNum = write;
        store->Save();
        for (const char* file : {"settings.json", "settings.json.bak"})
            EXPECT_THAT(folder.Read(file), HasSubstr(gold)) << file << " after write " << write;
    }
}

TEST_F(SavedGame, ANewDayResetsOnlyTheDailyCounters)
{
    // Each plain number equals its field's position, so the expected text shows at a glance which
    // fields were kept and which were cleared. LuckyDay keeps its 5, while LuckyFree drops from 4
    // to 0.
    GameSetting::CurSignLotteryData() = {1, 2, {3}, 4, 5, 6, 7, 8, 9, {1, 2, 3, 4, 5}, 11, 12};
    GameSetting::ResetSignLottery();
    EXPECT_EQ(store->GetString("SignLotteryData"),
              R"({"SignDayNum":1,"SignTime":2,"LuckyGots":[],"LuckyFree":0,"LuckyDay":5,"LuckyAdsNum":0,"GiftTime":7,)"
              R"("RewardAdsNum":0,"TreasureKeyNum":0,"TreasureDone":[0,0,0,0,0],"InfiniteEnergyTime":11,)"
              R"("LockedCheckerNum":12})");
}
