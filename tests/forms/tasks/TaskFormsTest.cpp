/*
 * Plays the task and character windows through taps and checks what shows, what is paid and what
 * the save holds. Records are set before Launch, so that the game starts from them, and forms are
 * then opened through Open. Claimed rewards appear in a treasure window, which TakeReward waits
 * for and closes, and their diamonds are counted against a fresh UserData.
 */
#include "engine/runtime/FormService.h"
#include "forms/tasks/RoleForm.h"
#include "forms/tasks/TaskForm.h"
#include "framework/ui/UIExtension.h"
#include "support/StoryTest.h"

#include <algorithm>

namespace Lumbrook {
namespace {

using testing::ElementsAre;

class TaskForms : public StoryTest {
protected:
    void Open(UIFormId form, Argument argument = {})
    {
        UIExtension::OpenUIForm(form, std::move(argument));
        game->Wait(0.5);
    }

    /// The prices, and so the ids, of the listed tasks from the top down.
    static std::vector<int> Rows()
    {
        std::vector<int> ids;
        // Children that are switched off are skipped, so only the tasks on view count.
        for (const auto& row : Game::UI().Find<TaskForm>()->Root().Get("ItemContent").Children())
            if (row->Active())
                ids.push_back(std::stoi(row->Get<Label>("StarNumText").Text()));
        return ids;
    }

    void TakeReward()
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on after it.
        game->Wait(2);
        ASSERT_TRUE(IsOpen("TreasureRewardForm"));
        Click("TreasureRewardForm/CloseBtn");
        WaitUntil([] { return !IsOpen("TreasureRewardForm"); });
    }
    // Holds only for a save that starts with the default number of diamonds.
    static int DiamondsWon() { return GameSetting::CurUserData().Diamond - UserData{}.Diamond; }
};

TEST_F(TaskForms, TheAskedForOrReadyTaskComesFirst)
{
    // Three stars pay for task 3 but not for 6 or 7, so 3 moves from last to first and the others
    // keep their order.
    Given("TaskData", TaskData{.DoneTasks = {1, 2}, .DoingTasks = {6, 7, 3}, .StarNum = 3});
    Launch();
    Open(UIFormId::TaskForm);
    EXPECT_THAT(Rows(), ElementsAre(3, 6, 7));
    EXPECT_TRUE(Shows("Deliver orders on the board to earn stars."));
    Click("TaskForm/…/CloseBtn");

    // The task asked for, 7, goes ahead even of the ready 3. The one completed below is still 3,
    // in the second row, since the stars don't reach 7.
    Open(UIFormId::TaskForm, 7);
    EXPECT_THAT(Rows(), ElementsAre(7, 3, 6));
    Click("TaskForm/…/DoneBtn");
    EXPECT_TRUE(Tasks().IsDone(3));
    EXPECT_FALSE(IsOpen("TaskForm"));
}

TEST_F(TaskForms, FindLeadsToTheBoardAndFromThereATaskLeadsBackToItsPlace)
{
    GivenStory({1}, 2);
    Launch();
    Open(UIFormId::TaskForm);
    Click("TaskForm/…/FindBtn");
    WaitForScene();
    ASSERT_EQ(Driver::ProcedureName(), "ProcedureGame");

    Open(UIFormId::TaskForm);
    // From the board this button only leads to the task's place on the map: task 2 is still undone
    // afterwards.
    Click("TaskForm/…/DoneBtn");
    WaitForScene();
    EXPECT_EQ(Driver::ProcedureName(), "ProcedureMain");
    EXPECT_EQ(CameraPoint(), Vec2(-1, -1));
    EXPECT_FALSE(Tasks().IsDone(2));
}

TEST_F(TaskForms, AChestThatIsNotDueShowsWhatItHolds)
{
    GivenStory({1}, 0);
    Launch();
    Open(UIFormId::TaskForm);
    const Node& bubble = Game::UI().Find<TaskForm>()->Root().Get("ShowReward");
    const struct {
        const char* chest;
        const char* shown;
    } taps[] = {{"TenReward", "x11"}, {"AreaReward", "x21"}, {"AreaReward", nullptr}, {"AreaReward", "x21"}};
    // The count of one holds even when the second tap on the same chest hides the bubble, because
    // a place's own flag is read and not its parent's.
    const auto& views = bubble.Get("Rewards").Children();
    for (const auto& tap : taps) {
        Click(fmt::format("TaskForm/…/{}/RewardBtn", tap.chest));
        EXPECT_TRUE(tap.shown ? Shows(tap.shown) : !bubble.Active()) << tap.chest;
        // Each chest holds one reward: the bubble's other two places stay empty.
        EXPECT_EQ(std::ranges::count_if(views, &Node::Active), 1) << tap.chest;
    }
    EXPECT_EQ(DiamondsWon(), 0);
}

TEST_F(TaskForms, ChestsAreClaimedInTurnAndAfterTheLastTheBarsStayFull)
{
    GivenStory({1, 2, 3, 4, 5, 6, 7, 8, 10001, 10002, 10003}, 0);
    Launch();
    Open(UIFormId::TaskForm);
    Click("TaskForm/…/AreaReward/RewardBtn");
    TakeReward();
    EXPECT_TRUE(Shows("7/6"));
    Click("TaskForm/…/AreaReward/RewardBtn");
    TakeReward();
    Click("TaskForm/…/TenReward/RewardBtn");
    // The ten-task chest is claimed without TakeReward, yet its 11 must be in the sum after the
    // restart.
    Relaunch();
    EXPECT_EQ(DiamondsWon(), 21 + 22 + 11);

    Open(UIFormId::TaskForm);
    Click("TaskForm/…/TenReward/RewardBtn");
    Click("TaskForm/…/AreaReward/RewardBtn");
    EXPECT_FALSE(IsOpen("TreasureRewardForm"));
    EXPECT_FALSE(Tasks().HasReward());
    EXPECT_TRUE(Shows("10/10") && Shows("6/6"));
    // With the story over, there is nothing to earn stars for.
    EXPECT_FALSE(Shows("Deliver orders on the board to earn stars."));
}

TEST_F(TaskForms, AFullHeartBringsTheGiftOfTheStarJustEarned)
{
    GivenRows<DRRole>({{.Id = 3001, .Xp = 10, .Reward_1 = 2, .RewardNum_1 = 7},
                       {.Id = 3002, .Xp = 25, .Reward_1 = 2, .RewardNum_1 = 9}});
    // The second character has 13 points where 10 fill the heart: claiming pays 7 and leaves 13 -
    // 10 = 3, shown against the next row's 25.
    Given("RoleData", RoleData{.UnlockNum = 2, .StarNums = {1, 1}, .Xps = {0, 13}});
    Launch();
    Open(UIFormId::RoleForm);
    EXPECT_TRUE(Shows("Sophia"));
    EXPECT_FALSE(game->CanClick("RoleForm/…/Role3/RewardBtn"));

    Click("RoleForm/…/Role2/RewardBtn");
    TakeReward();
    EXPECT_TRUE(Shows("3/25"));
    // With 3 of 25 the tap only shows the next gift, so the diamonds stay at 7.
    Click("RoleForm/…/Role2/RewardBtn");
    EXPECT_TRUE(Shows("x9"));
    EXPECT_EQ(DiamondsWon(), 7);
}

} // namespace
} // namespace Lumbrook
