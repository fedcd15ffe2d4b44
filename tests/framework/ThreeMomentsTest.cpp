// Damage to any two of the save's three files, on real consecutive writes: the start goes on from a whole moment that
// the game wrote, so that nothing is paid twice and nothing is lost beyond the last writes.
#include "engine/runtime/SaveMoment.h"
#include "engine/runtime/SettingStore.h"
#include "framework/Game.h"
#include "support/EconomyTest.h"
#include "support/SaveFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

namespace Lumbrook {
namespace {

using namespace SaveFiles;
using Engine::SaveOutcome;

constexpr int Chest = 1301; // any piece will do for the flows below

class ThreeMoments : public EconomyTest {
protected:
    /// One round between two writes, each written at once, in which every record that pays or is paid into changes,
    /// as value flows between them in play: pieces from the reward bar onto the board and into the bag, gold, energy
    /// and experience into the wallet, an order into stars, stars into a story task, a day's sign-in, a level of the
    /// fair, energy bought.
    static void PlayARound(int round)
    {
        GameSetting::CurCheckerNeedData().BottomItemIds.assign(round, Chest);
        GameSetting::CurInventoryData().Items.assign(round, {.ItemId = Chest});
        CheckerItemData& board = GameSetting::CurCheckerItemData();
        board.Dealt = true;
        board.Items.assign(round, {.ItemId = Chest, .Col = 8});
        for (int row = 0; row < round; ++row)
            board.Items[row].Row = row;
        UserData& user = GameSetting::CurUserData();
        user.Gold += 5;
        user.Energy += 7;
        user.Exp += 10;
        GameSetting::CurGameTaskData().TaskDoneNum += 1;
        TaskData& story = GameSetting::CurTaskData();
        story.StarNum += 6;
        story.DoneTasks.push_back(round);
        GameSetting::CurSignLotteryData().SignDayNum = round;
        GameSetting::CurActivityData().ActivityRewards.push_back(round);
        GameSetting::CurShopData().EnergyPurchaseNum_diamond = round;
        Game::Setting().Save();
    }

    /// The files as the game leaves them after three rounds, each written at once: newest first.
    std::array<std::string, Engine::SaveFiles> ThreeWrites()
    {
        Launch();
        for (int round = 1; round <= 3; ++round)
            PlayARound(round);
        game->Quit();
        game.reset();
        std::array<std::string, Engine::SaveFiles> files;
        for (size_t index = 0; index < files.size(); ++index)
            files[index] = folder.Read(Engine::SaveFileNames[index]);
        GivenNewPlayer(); // the files are all there is
        return files;
    }

    void Put(const std::array<std::string, Engine::SaveFiles>& files)
    {
        for (const char* name : Engine::SaveFileNames)
            std::filesystem::remove(folder.path / name);
        for (size_t index = 0; index < files.size(); ++index)
            if (!files[index].empty())
                folder.Write(Engine::SaveFileNames[index], files[index]);
    }

    /// Every record of the game as it stands, but for the clock's marks, which a start moves on.
    static std::map<std::string_view, std::string> Records()
    {
        auto records = GameSetting::RecordTexts();
        auto user = nlohmann::json::parse(records.at("UserData"));
        user.erase("PlayTime");
        records.at("UserData") = user.dump();
        return records;
    }

    /// The keys of the records that differ.
    static std::vector<std::string_view> Differ(const std::map<std::string_view, std::string>& seen,
                                                const std::map<std::string_view, std::string>& expected)
    {
        std::vector<std::string_view> keys;
        for (const auto& [key, text] : expected)
            if (!seen.contains(key) || seen.at(key) != text)
                keys.push_back(key);
        return keys;
    }

    /// Every record of the game as it stands after a start from these files, and what the start made of them.
    std::pair<std::map<std::string_view, std::string>, SaveOutcome>
    StartFrom(const std::array<std::string, Engine::SaveFiles>& files)
    {
        Put(files);
        std::pair<std::map<std::string_view, std::string>, SaveOutcome> seen;
        ExpectLog([&] {
            game.emplace(options);
            WaitForScene();
            seen = {Records(), Game::Setting().Loaded().outcome};
        });
        return seen;
    }
};

// The cases where a start from two damaged files once paid twice or lost the game: each damages a record of the file
// and one of the backup, and gets back the whole moment before them.
TEST_F(ThreeMoments, DamageToTheTwoNewestFilesGivesBackTheWholeMomentBeforeThem)
{
    const auto written = ThreeWrites();
    const auto [earlier, earlierOutcome] = StartFrom({"", "", written[Engine::TheEarlier]});
    ExpectLog([&] { game.reset(); });
    ASSERT_EQ(earlierOutcome, SaveOutcome::FromEarlier) << "alone, it is taken whole";

    const struct {
        const char* what;
        const char *file, *backup; ///< the records damaged in each
    } cases[] = {
        {"the file's reward bar and the backup's wallet", "CheckerNeedData", "UserData"},
        {"the file's board and the backup's wallet", "CheckerItemData", "UserData"},
        {"the file's bag and the backup's wallet", "InventoryItemData", "UserData"},
        {"the file's orders and the backup's story", "GameTaskDataKey", "TaskData"},
        {"the file's fair and the backup's wallet", "ActivityData", "UserData"},
        {"the story in both", "TaskData", "TaskData"},
        {"the sign-in in both", "SignLotteryData", "SignLotteryData"},
        {"the wallet in both", "UserData", "UserData"},
        {"the shop in the file and the fair in the backup", "ShopData", "ActivityData"},
    };
    const struct {
        const char* what;
        std::string (*made)(const std::string&);
    } builds[] = {
        {"this build's files", &AsWritten},
        {"the one before the backup of the build before", &OfTheBuildBefore},
    };
    for (const auto& build : builds)
        for (const auto& in : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", build.what, in.what));
            const auto [records, outcome] =
                StartFrom({Damaged(written[Engine::TheFile], in.file), Damaged(written[Engine::TheBackup], in.backup),
                           build.made(written[Engine::TheEarlier])});
            EXPECT_EQ(outcome, SaveOutcome::FromEarlier);
            EXPECT_THAT(Differ(records, earlier), testing::IsEmpty())
                << "every record as the moment before the two was written";
            ExpectLog([&] {
                game->Wait(2);
                Relaunch();
                game->Wait(2);
            });
            EXPECT_THAT(Differ(Records(), earlier), testing::IsEmpty()) << "and nothing more at the next start";
            ExpectLog([&] { game.reset(); });
        }
}

// Where the file's damaged records are what the other files still hold, the newest moment itself comes back whole.
TEST_F(ThreeMoments, ARecordThatAnotherFileHoldsAsWrittenRebuildsTheNewestMoment)
{
    const auto written = ThreeWrites();
    const auto [newest, newestOutcome] = StartFrom(written);
    ExpectLog([&] { game.reset(); });
    ASSERT_EQ(newestOutcome, SaveOutcome::AsSaved);

    // The companions and the first steps didn't change over the rounds, so every file holds the newest's.
    const auto [records, outcome] =
        StartFrom({Damaged(written[Engine::TheFile], "RoleData"), Damaged(written[Engine::TheBackup], "GuideData"),
                   written[Engine::TheEarlier]});
    EXPECT_EQ(outcome, SaveOutcome::Rebuilt);
    EXPECT_THAT(Differ(records, newest), testing::IsEmpty());
    ExpectLog([&] { game.reset(); });
}

// A second damaged start on top of a first: the moment that the first went back to is written anew, and damage to the
// two newest files again goes back to a whole moment, never to a mix of the two.
TEST_F(ThreeMoments, ASecondDamagedStartOnTopOfAFirstStillFindsAWholeMoment)
{
    const auto written = ThreeWrites();
    StartFrom({Damaged(written[Engine::TheFile], "TaskData"), Damaged(written[Engine::TheBackup], "UserData"),
               written[Engine::TheEarlier]});
    ExpectLog([&] {
        PlayARound(5);
        PlayARound(6);
        game.reset();
    });
    std::array<std::string, Engine::SaveFiles> now;
    for (size_t index = 0; index < now.size(); ++index)
        now[index] = folder.Read(Engine::SaveFileNames[index]);
    const auto [before, beforeOutcome] = StartFrom({"", "", now[Engine::TheEarlier]});
    ExpectLog([&] { game.reset(); });

    const auto [records, outcome] = StartFrom({Damaged(now[Engine::TheFile], "UserData"),
                                               Damaged(now[Engine::TheBackup], "TaskData"), now[Engine::TheEarlier]});
    EXPECT_EQ(outcome, SaveOutcome::FromEarlier);
    EXPECT_THAT(Differ(records, before), testing::IsEmpty());
    ExpectLog([&] { game.reset(); });
}

// A player who looks at a recovery and quits, and starts again and again: each start after the first goes on from the
// file that the recovery wrote, as it was, with no news of damage and no copy kept twice.
TEST_F(ThreeMoments, EveryStartAfterARecoveryGoesOnFromTheFileItWrote)
{
    const auto written = ThreeWrites();
    const auto cut = [](const std::string& save) { return save.substr(0, save.size() / 2); };
    const struct {
        const char* what;
        std::string file, backup;
    } cases[] = {
        {"a record damaged in each", Damaged(written[Engine::TheFile], "UserData"),
         Damaged(written[Engine::TheBackup], "TaskData")},
        {"both cut short", cut(written[Engine::TheFile]), cut(written[Engine::TheBackup])},
        {"both emptied of all but a space", " ", " "},
        {"the file missing beside a damaged backup", "", Damaged(written[Engine::TheBackup], "ShopData")},
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.what);
        const auto [recovered, outcome] = StartFrom({in.file, in.backup, written[Engine::TheEarlier]});
        EXPECT_EQ(outcome, SaveOutcome::FromEarlier);
        ExpectLog([&] { game.reset(); });
        const auto copies = [&] {
            std::set<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path))
                if (entry.path().filename().string().starts_with("settings.json.damaged-"))
                    names.insert(entry.path().filename());
            return names;
        };
        const std::set<std::string> kept = copies();
        EXPECT_EQ(kept.size(), in.file.empty() ? 1u : 2u - (in.file == in.backup ? 1 : 0));
        for (int start = 2; start <= 4; ++start) {
            SCOPED_TRACE(fmt::format("start {}", start));
            game.emplace(options); // anything logged would be damage that the start found
            WaitForScene();
            EXPECT_EQ(Game::Setting().Loaded().outcome, SaveOutcome::AsSaved);
            EXPECT_THAT(Differ(Records(), recovered), testing::IsEmpty());
            game.reset();
            EXPECT_EQ(copies(), kept);
        }
        for (const auto& copy : kept)
            std::filesystem::remove(folder.path / copy);
    }
}

} // namespace
} // namespace Lumbrook
