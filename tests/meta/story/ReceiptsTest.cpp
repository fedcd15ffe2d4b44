// The wallet keeps what it was paid for, so that a story that comes back older than the wallet, or lost, comes back as
// far as the wallet was paid, whichever of the three files gave each: on real consecutive writes, with every file that
// is there damaged.
#include "engine/runtime/SaveMoment.h"
#include "engine/runtime/SettingStore.h"
#include "meta/economy/GameManager.h"
#include "meta/map/MapManager.h"
#include "support/SaveFiles.h"
#include "support/StoryTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <ranges>

namespace Lumbrook {
namespace {

using namespace SaveFiles;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class WalletReceipts : public StoryTest {
protected:
    /// Writes the game out at once, and gives the file.
    std::string Written()
    {
        Game::Setting().Save();
        return folder.Read("settings.json");
    }

    /// The three files, newest first, are all there is; an empty one is missing.
    void StartFrom(const std::string& file, const std::string& backup, const std::string& earlier)
    {
        game.reset();
        GivenNewPlayer();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            if (entry.path().filename().string().starts_with("settings.json"))
                std::filesystem::remove(entry.path());
        const std::string* files[] = {&file, &backup, &earlier};
        for (size_t index = 0; index < Engine::SaveFiles; ++index)
            if (!files[index]->empty())
                folder.Write(Engine::SaveFileNames[index], *files[index]);
        ExpectLog([&] { Launch(); });
        ASSERT_EQ(Game::Setting().Loaded().outcome, Engine::SaveOutcome::Mixed);
    }

    /// Every task that can be done is done, with the stars for it, and every chest is claimed; then the game is given
    /// time to pay and starts again.
    void TryToBePaidAgain()
    {
        ExpectLog([&] { // the first write keeps the damaged files aside, and says so
            Tasks().AddStar(100);
            for (int id = 1; id <= 8; ++id) {
                game->Frame();
                Do(id);
                game->Wait(3);
            }
            Tasks().GetTenReward();
            Tasks().GetAreaReward();
            Tasks().GetAreaReward();
            game->Wait(10);
            Relaunch(); // which pays what a pop-up still shows
        });
    }

    static int Diamonds() { return GameSetting::CurUserData().Diamond; }
    static int Exp() { return GameSetting::CurUserData().Exp; }
};

// Task 2 was done and paid between the earliest file and the backup, and the file is missing. The backup's story and
// the earliest file's wallet are damaged, so the wallet comes from the backup, the story from before task 2. Task 2
// pays once: it comes back done where the wallet keeps receipts, and pays nothing more where a build before them wrote
// the files.
TEST_F(WalletReceipts, AWalletFromTheBackupKeepsAnEarlierStoryFromPayingAgain)
{
    GivenStory({1}, 2);
    Launch();
    const std::string before = Written();
    Do(2);
    game->Wait(10);
    ASSERT_EQ(Gold(), 20);
    const std::string paid = Written();

    for (const Build& build : Builds) {
        SCOPED_TRACE(build.what);
        StartFrom("", Damaged(build.made(paid), "TaskData"), Damaged(build.made(before), "UserData"));
        EXPECT_EQ(Gold(), 20);
        EXPECT_EQ(Tasks().IsDone(2), build.receipts);
        EXPECT_EQ(GameMain::MapManager().GetNearWayPoint(4, 0)->TaskId, build.receipts ? 2 : 1) << "the way of task 2";
        TryToBePaidAgain();
        EXPECT_EQ(Gold(), 20 + 30 + 40 + 50 + 60 + 70 + 80) << "task 2 once, and the others that were never done";
        EXPECT_EQ(Exp(), 2 + 3 + 4 + 5 + 6 + 7 + 8);
    }
}

// Task 7 was just done in the newest file, and its 70 gold and 7 experience were owed. The story came from the earliest
// file, with 3 stars where task 7 needs 7, so no settle by age would hold it back. What the owed list is for brings the
// story up to it: task 7 comes back done, pays once as owed, and its stars are spent from the 3.
TEST_F(WalletReceipts, ATaskPaidThroughTheOwedListComesBackDone)
{
    GivenStory({1, 2}, 3);
    Launch();
    const std::string earliest = Written();
    GameMain::GameManager().Grant({static_cast<int>(RewardType::Gold), 5});
    Tasks().AddStar(4);
    const std::string backup = Written();
    game->Frame();
    Do(7); // written at once, with its rewards owed
    const std::string file = folder.Read("settings.json");
    const auto owedThen = nlohmann::json::parse(std::get<std::string>(ValuesOf(file).at(OwedRewardsKey)));
    ASSERT_EQ(owedThen.size(), 1u);
    ASSERT_EQ(owedThen[0]["Rewards"].size(), 2u);

    StartFrom(Damaged(file, "TaskData"), Damaged(backup, "TaskData"), Damaged(earliest, "UserData"));
    game->Wait(3);
    EXPECT_TRUE(Tasks().IsDone(7));
    EXPECT_THAT(Tasks().DoingTasks(), ElementsAre(3, 6, 8)) << "as doing task 7 opens them";
    EXPECT_EQ(Tasks().StarNum(), 0);
    EXPECT_EQ(Gold(), 5 + 70);
    EXPECT_EQ(Exp(), 7);
    EXPECT_TRUE(GameSetting::CurUserData().Paid.Holds(7)) << "the receipt moved into the wallet as it was paid";

    TryToBePaidAgain();
    EXPECT_EQ(Gold(), 5 + 70 + 30 + 40 + 50 + 60 + 80);
    EXPECT_EQ(Exp(), 7 + 3 + 4 + 5 + 6 + 8);
}

// The whole story was played and both kinds of chest claimed, and then the story is damaged in all three files. It
// comes back done as far as the wallet was paid: no task and no chest pays again, and none is to be earned again.
// Where the wallet is lost in all three instead, its receipts are lost with it and hold nothing back.
TEST_F(WalletReceipts, AStoryLostInAllThreeFilesComesBackAsFarAsTheWalletWasPaid)
{
    GivenStory({1}, 100);
    Launch();
    for (const int id : {2, 3, 4, 5, 6, 7, 8}) {
        game->Frame();
        Do(id);
        game->Wait(3);
    }
    Tasks().DoneBranchTask(10001);
    Tasks().DoneBranchTask(10002);
    Tasks().GetTenReward();
    Tasks().GetAreaReward();
    Tasks().GetAreaReward();
    game->Wait(10);
    Relaunch();
    const TaskData played = GameSetting::CurTaskData();
    const UserData wallet = GameSetting::CurUserData();
    ASSERT_EQ(played.DoneTasks.size(), 10u);
    ASSERT_EQ(played.TenRewardNum, 1);
    ASSERT_EQ(played.AreaRewardNum, 2);
    ASSERT_EQ(wallet.Diamond, UserData{}.Diamond + 11 + 21 + 22);
    std::array<std::string, Engine::SaveFiles> files;
    for (int gold = 1; std::string & written : files | std::views::reverse) {
        GameMain::GameManager().Grant({static_cast<int>(RewardType::Gold), gold++});
        written = Written();
    }
    const int gold = wallet.Gold + 1 + 2 + 3;

    StartFrom(Damaged(files[0], "TaskData"), Damaged(files[1], "TaskData"), Damaged(files[2], "TaskData"));
    EXPECT_THAT(GameSetting::CurTaskData().DoneTasks, UnorderedElementsAreArray(played.DoneTasks));
    EXPECT_THAT(Tasks().DoingTasks(), IsEmpty());
    EXPECT_EQ(GameSetting::CurTaskData().TenRewardNum, 1);
    EXPECT_EQ(GameSetting::CurTaskData().AreaRewardNum, 2);
    EXPECT_FALSE(Tasks().HasReward());
    TryToBePaidAgain();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Diamonds(), wallet.Diamond);
    EXPECT_EQ(Exp(), wallet.Exp);

    const auto both = [](const std::string& save) { return Damaged(Damaged(save, "UserData"), "TaskData"); };
    StartFrom(both(files[0]), both(files[1]), both(files[2]));
    ASSERT_EQ(Gold(), 0);
    ASSERT_THAT(Tasks().DoingTasks(), ElementsAre(1));
    TryToBePaidAgain();
    EXPECT_EQ(Gold(), 10 + 20 + 30 + 40 + 50 + 60 + 70 + 80) << "a story played again pays again into a new wallet";
}

// Task 2's rewards were owed, and then 5 gold came and a diamond was owed, and then task 2 was paid. The file's owed
// list and the backup's wallet are damaged, so the owed list comes back older than the wallet: the wallet's receipt
// says whether it holds task 2's rewards, which pay once either way.
TEST_F(WalletReceipts, AnOwedListOlderThanTheWalletPaysWhatTheWalletLacks)
{
    GivenStory({1}, 2);
    Launch();
    Do(2); // written at once, with its rewards owed
    const std::string owing = folder.Read("settings.json");
    GameMain::GameManager().Grant({static_cast<int>(RewardType::Gold), 5});
    std::ignore = GameMain::Pending().Add({{static_cast<int>(RewardType::Diamond), 1}});
    const std::string granted = Written();
    game->Wait(10);
    ASSERT_EQ(Gold(), 25);
    const std::string paid = Written();

    const struct {
        const char* what;
        const std::string &file, &backup;
    } cases[] = {
        {"the wallet holds them", paid, granted},
        {"they were still owed", granted, owing},
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.what);
        StartFrom(Damaged(in.file, "PendingRewards"), Damaged(in.backup, "UserData"), "");
        ExpectLog([&] {
            game->Wait(10);
            Relaunch();
        });
        EXPECT_EQ(Gold(), 25);
        EXPECT_EQ(Exp(), 2);
    }
}

// The area chest's diamonds went to the wallet and its piece to the reward bar. The file's wallet is damaged, and with
// it the story or the owed list, and the backup's bar, so that the wallet, without the chest's receipt, comes from
// before the chest was paid, and the bar from after it. The bar is newer than the story from before the chest, whose
// chest reached counts as opened, and newer than the owed list from while the chest was owed, whose chest counts as
// paid: the receipts can't tell of pieces.
TEST_F(WalletReceipts, AChestWhosePieceWentToANewerRewardBarPaysNoMore)
{
    static constexpr int Piece = 1201;
    GivenRows<DRRewardTreasure>({{.Id = 1001,
                                  .Image = "UI_Area_1",
                                  .Reward_1 = 2,
                                  .Reward_Num_1 = 21,
                                  .Reward_2 = Piece,
                                  .Reward_Num_2 = 1,
                                  .Probability = 4}});
    GivenStory({1, 2, 3, 4}, 0);
    Given("CheckerNeedData", CheckerNeedData{}); // so that the first file holds the bar too
    Launch();
    const std::string before = Written();
    Tasks().GetAreaReward();
    const std::string owing = Written(); // while the pop-up shows
    Relaunch();                          // which pays what the pop-up shows
    const auto pieces = [] { return std::ranges::count(GameSetting::CurCheckerNeedData().BottomItemIds, Piece); };
    ASSERT_EQ(pieces(), 1);
    const std::string after = Written();

    const struct {
        const char* what;
        std::string file, backup;
    } cases[] = {
        {"the story from before", Damaged(Damaged(after, "TaskData"), "UserData"), Damaged(before, "CheckerNeedData")},
        {"the owed list from while it was owed", Damaged(Damaged(after, "PendingRewards"), "UserData"),
         Damaged(owing, "CheckerNeedData")},
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.what);
        StartFrom(in.file, in.backup, "");
        EXPECT_EQ(GameSetting::CurTaskData().AreaRewardNum, 1);
        ExpectLog([&] {
            Tasks().GetAreaReward();
            Relaunch();
        });
        EXPECT_EQ(pieces(), 1);
    }
}

// The story came back from before task 5, beside the wallet and the reward bar of after it, and the area chest that
// four tasks reach was never claimed: the receipts say so, and the chest is still there to be claimed, once.
TEST_F(WalletReceipts, AChestReachedAndNeverClaimedStaysToBeClaimed)
{
    GivenRows<DRRewardTreasure>(
        {{.Id = 1001, .Image = "UI_Area_1", .Reward_1 = 2, .Reward_Num_1 = 21, .Probability = 4}});
    GivenStory({1, 2, 3, 4}, 100);
    Given("CheckerNeedData", CheckerNeedData{});
    Launch();
    ASSERT_TRUE(Tasks().HasAreaReward());
    const std::string before = Written();
    ExpectLog([&] {
        Do(5);
        game->Wait(3);
    });
    const std::string after = Written();

    StartFrom(Damaged(after, "TaskData"), Damaged(before, "UserData"), "");
    EXPECT_TRUE(Tasks().IsDone(5)) << "brought up to the wallet's receipts";
    EXPECT_EQ(GameSetting::CurTaskData().AreaRewardNum, 0);
    const int diamonds = Diamonds();
    ExpectLog([&] {
        Tasks().GetAreaReward();
        game->Wait(3);
        Relaunch();
        Tasks().GetAreaReward();
        game->Wait(3);
    });
    EXPECT_EQ(Diamonds(), diamonds + 21) << "paid once";
}

// In play the wallet's receipts and the story agree, so the start changes nothing: not after a few tasks, a bridge and
// a chest, nor after a kill while a task still owes its rewards.
TEST_F(WalletReceipts, InPlayTheStartChangesNothing)
{
    GivenStory({1}, 100);
    Launch();
    for (const int id : {2, 3, 4, 6}) {
        game->Frame();
        Do(id);
        game->Wait(3);
    }
    Tasks().DoneBranchTask(10001);
    Tasks().GetAreaReward();
    game->Frame();
    Do(7);
    const auto owed = [] { return Game::Setting().GetString(OwedRewardsKey); };
    // The clock's mark, which a start moves on, aside.
    const auto records = [] {
        auto texts = GameSetting::RecordTexts();
        auto user = nlohmann::json::parse(texts.at(GameSetting::UserDataKey));
        user.erase("PlayTime");
        texts.at(GameSetting::UserDataKey) = user.dump();
        return texts;
    };
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed while task 7 owes" : "quit");
        game->Wait(killed ? 0 : 10);
        Written();
        const auto were = records();
        const std::string wasOwed = owed();
        ExpectLog([&] { killed ? CrashAndRelaunch() : Relaunch(); });
        if (killed)
            EXPECT_EQ(Gold(), 20 + 30 + 40 + 60 + 70) << "what was owed is paid";
        else {
            EXPECT_EQ(records(), were);
            EXPECT_EQ(owed(), wasOwed);
        }
        EXPECT_EQ(GameSetting::CurUserData().Paid.Tasks, GameSetting::CurTaskData().DoneTasks);
    }
}

} // namespace
} // namespace Lumbrook
