#include "meta/economy/GameManager.h"
#include "support/SaveFiles.h"
#include "support/StoryTest.h"

namespace Lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Story = StoryTest;

TEST_F(Story, StarsMakeTasksReadyAndSpendingThemTakesThatBack)
{
    GivenStory({1}, 0);
    Launch();
    Do(2);
    EXPECT_FALSE(Tasks().IsDone(2));

    Tasks().AddStar(4);
    EXPECT_FALSE(Tasks().HasReady());
    game->Frame();
    EXPECT_TRUE(Tasks().GetTask(3)->Ready());

    Do(2);
    Do(2);
    Do(3);
    EXPECT_EQ(Tasks().StarNum(), 2);
    EXPECT_FALSE(Tasks().HasReady());
    EXPECT_THAT(Tasks().DoingTasks(), ElementsAre(3, 6, 7));
}

TEST_F(Story, ATaskIsPaidOnceWheneverTheGameIsKilled)
{
    for (const double secondsAfter : {0.0, 1.3, 10.0}) {
        SCOPED_TRACE(secondsAfter);
        GivenStory({1}, 2);
        Launch();
        Do(2);
        game->Wait(secondsAfter);
        CrashAndRelaunch();
        Relaunch();

        EXPECT_TRUE(Tasks().IsDone(2));
        EXPECT_EQ(Tasks().StarNum(), 0);
        EXPECT_EQ(Gold(), 20);
        EXPECT_EQ(GameSetting::CurUserData().Exp, 2);
    }
}

// The backup was written before task 2 was done and paid for, the file after. The file's story and the backup's wallet
// are damaged, so the story comes back from the older backup, beside the wallet that holds the task's gold. The
// wallet's receipts bring task 2 back done, its stars spent; a wallet of a build before them leaves it open, to pay
// nothing more when it is done. Task 3, which the stars of the backup couldn't pay for, can't have been done since, and
// pays as ever.
TEST_F(Story, AStoryOlderThanTheWalletPaysNoTaskAgain)
{
    using namespace SaveFiles;
    GivenStory({1}, 2);
    const std::string before = FileOfTheGivenStart();
    Launch();
    Do(2);
    game->Wait(10);
    game->Quit();
    const std::string after = folder.Read("settings.json");
    for (const Build& build : Builds) {
        SCOPED_TRACE(build.what);
        game.reset();
        GivenTwoFiles(Damaged(build.made(after), "TaskData"), Damaged(WithoutReceipts(before), "UserData"));
        ExpectLog([&] { Launch(); });
        ASSERT_EQ(Gold(), 20);
        ASSERT_EQ(Tasks().IsDone(2), build.receipts);
        EXPECT_EQ(Tasks().StarNum(), build.receipts ? 0 : 2) << "spent on task 2 either way";
        ExpectLog([&] { // the first write keeps the damaged files aside, and says so
            Do(2);
            game->Wait(10);
            Relaunch();
        });
        EXPECT_TRUE(Tasks().IsDone(2));
        EXPECT_EQ(Gold(), 20) << "paid once";
        EXPECT_EQ(GameSetting::CurUserData().Exp, 2);
        Tasks().AddStar(3);
        game->Frame();
        Do(3);
        game->Wait(10);
        EXPECT_EQ(Gold(), 50);
    }
}

// Both chests were opened and paid between the two files. The file's story and the backup's wallet are damaged, so the
// story comes back from the older backup, beside the wallet that holds what the chests gave: neither opens again.
TEST_F(Story, AStoryOlderThanTheWalletOpensNoChestAgain)
{
    using namespace SaveFiles;
    GivenStory({1, 2, 3, 4, 5, 6, 7, 8, 10001, 10002}, 0);
    Launch();
    ASSERT_TRUE(Tasks().HasTenReward());
    ASSERT_TRUE(Tasks().HasAreaReward());
    game->Quit();
    const std::string before = folder.Read("settings.json");
    GivenNewPlayer(); // from here on, the files are all there is
    Launch();
    Tasks().GetTenReward();
    Tasks().GetAreaReward();
    game->Wait(2);
    const TaskData opened = GameSetting::CurTaskData();
    ASSERT_EQ(opened.TenRewardNum, 1);
    ASSERT_EQ(opened.AreaRewardNum, 1);
    GameMain::GameManager().Grant({static_cast<int>(RewardType::Gold), 5});
    game->Quit();
    const std::string after = folder.Read("settings.json");
    game.reset();
    GivenTwoFiles(Damaged(after, "TaskData"), Damaged(before, "UserData"));
    ExpectLog([&] { Launch(); });
    EXPECT_EQ(Gold(), 5);
    EXPECT_GE(GameSetting::CurTaskData().TenRewardNum, opened.TenRewardNum);
    EXPECT_GE(GameSetting::CurTaskData().AreaRewardNum, opened.AreaRewardNum);
}

// The build before kept the story's withheld tasks in the owed list, as entries that pay nothing. Read from its file,
// such an entry still withholds the task, and so it does when the owed list itself came back older than the wallet,
// which counts what it owes as paid.
TEST_F(Story, ATaskWithheldByAnOwedListOfTheBuildBeforePaysNothing)
{
    using namespace SaveFiles;
    GivenStory({1}, 2);
    const std::string played = FileOfTheGivenStart();
    const std::string withholding = Written(played, {{"PendingRewards", R"([{"Rewards":[],"Board":0,"Withheld":2}])"}});
    const std::string paidSince =
        Written(played, {{"PendingRewards", "[]"}, {"UserData", ToJson(UserData{.Gold = 7})}});
    const struct {
        const char* what;
        std::string file, backup;
        int gold;
    } cases[] = {
        {"as it was written", OfTheBuildBefore(withholding), "", 0},
        {"older than the wallet", OfTheBuildBefore(Damaged(paidSince, "PendingRewards")),
         OfTheBuildBefore(Damaged(withholding, "UserData")), 7},
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.what);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            if (entry.path().filename().string().starts_with("settings.json"))
                std::filesystem::remove(entry.path());
        folder.Write("settings.json", in.file);
        if (!in.backup.empty())
            folder.Write("settings.json.bak", in.backup);
        ExpectLog([&] {
            Launch();
            ASSERT_EQ(Gold(), in.gold);
            Do(2);
            game->Wait(10);
            Relaunch();
        });
        EXPECT_TRUE(Tasks().IsDone(2));
        EXPECT_EQ(Gold(), in.gold) << "task 2 paid nothing";
        EXPECT_THAT(GameSetting::CurTaskData().Withheld, IsEmpty());
        ExpectLog([&] { game.reset(); });
    }
}

TEST_F(Story, TheTalkWaitsForTheSceneAndThePayment)
{
    GivenStory({1, 2}, 6);
    Launch();
    Do(TalkingTask);
    WaitUntil([] { return IsOpen("TalkForm") || Gold() > 0; });
    EXPECT_FALSE(IsOpen("TalkForm"));
    WaitUntil([] { return IsOpen("TalkForm"); }, 1);
}

TEST_F(Story, StartsOverWhileTheLessonIsUnfinished)
{
    GivenStory({1, 2}, 0);
    Given("GuideData", GuideData{NoviceGuideStep::CompleteTask});
    Launch();
    EXPECT_EQ(Tasks().DoneNum(), 0);
    EXPECT_THAT(Tasks().DoingTasks(), IsEmpty());

    Tasks().CreateNewTask(1);
    Tasks().CreateNewTask(1);
    EXPECT_THAT(Tasks().DoingTasks(), ElementsAre(1));
}

// The lesson's first task was paid, but the guide came back from before it, so the lesson plays the task again: the
// wallet's receipt says that it holds the task's gold already.
TEST_F(Story, TheLessonPlayedAgainPaysNothingThatTheWalletHolds)
{
    for (const int paid : {0, 1}) {
        SCOPED_TRACE(paid ? "the wallet was paid for task 1" : "it wasn't");
        GivenNewPlayer();
        GivenStory({1}, 0);
        Given("GuideData", GuideData{NoviceGuideStep::CompleteTask});
        Given("UserData", UserData{.Gold = 10 * paid, .Paid = {.Tasks = {paid}}});
        Launch();
        Tasks().CreateNewTask(1);
        Tasks().AddStar(1);
        game->Frame();
        Do(1);
        game->Wait(10);
        EXPECT_TRUE(Tasks().IsDone(1));
        EXPECT_EQ(Gold(), 10);
    }
}

TEST_F(Story, ABridgeCountsOnceAndOnlyABridgeIsFree)
{
    GivenStory({1}, 0);
    Launch();
    for (const int id : {10001, 10001, 10009, 2})
        Tasks().DoneBranchTask(id);
    CrashAndRelaunch();
    EXPECT_THAT(GameSetting::CurTaskData().DoneTasks, ElementsAre(1, 10001));
    EXPECT_EQ(Tasks().TenNum(), 2);
    EXPECT_EQ(Tasks().AreaNum(), 2);
}

} // namespace
} // namespace Lumbrook
