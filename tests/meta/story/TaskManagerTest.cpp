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
// are damaged, so the story comes back from the older backup, beside the wallet that holds the task's gold: task 2 is
// open again, and pays nothing more when it is done, whichever build wrote the file. Task 3, which the stars of the
// backup couldn't pay for, can't have been done since, and pays as ever.
TEST_F(Story, AStoryOlderThanTheWalletPaysNoTaskAgain)
{
    using namespace SaveFiles;
    GivenStory({1}, 2);
    Launch();
    game->Quit();
    const std::string before = folder.Read("settings.json");
    GivenNewPlayer(); // from here on, the files are all there is
    Launch();
    Do(2);
    game->Wait(10);
    game->Quit();
    const std::string after = folder.Read("settings.json");
    for (const bool ofTheBuildBefore : {false, true}) {
        SCOPED_TRACE(ofTheBuildBefore ? "the file of the build before" : "the file of this build");
        game.reset();
        const std::string file = Damaged(after, "TaskData");
        folder.Write("settings.json", ofTheBuildBefore ? OfTheBuildBefore(file) : file);
        folder.Write("settings.json.bak", Damaged(before, "UserData"));
        ExpectLog([&] { Launch(); });
        ASSERT_EQ(Gold(), 20);
        ASSERT_FALSE(Tasks().IsDone(2));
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
