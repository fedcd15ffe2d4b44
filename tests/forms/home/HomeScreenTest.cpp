/*
 * Plays the home screen and checks which features it offers at a level, and that rewards from
 * levels, events and ads are paid once. Tests write the player's data, launch, and press buttons
 * by name. Payment is then read from the saved gold and diamonds, from the items waiting for the
 * board and from the story's tasks. Several tests relaunch with a form open or just closed, to
 * show that rewards are neither lost nor paid again.
 */
#include "board/BoardMainManager.h"
#include "engine/runtime/FormService.h"
#include "forms/home/MainForm.h"
#include "forms/home/RewardForm.h"
#include "meta/economy/GameManager.h"
#include "meta/events/ActivityManager.h"
#include "meta/events/BranchManager.h"
#include "support/StoryTest.h"

namespace Lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Seed = 1201;

class HomeScreen : public StoryTest {
protected:
    HomeScreen()
    {
        // Level 1 pays 5 gold and three seeds, level 2 pays 700 gold, and each takes 10
        // experience. The sums expected below rest on these rows.
        GivenRows<DRLevel>({
            {.Id = 1, .Exp = 10, .RewardItem_1 = 1, .RewardItemNum_1 = 5, .RewardItem_3 = Seed, .RewardItemNum_3 = 3},
            {.Id = 2, .Exp = 10, .RewardItem_1 = 1, .RewardItemNum_1 = 700},
        });
    }

    void LaunchAtLevel(int level)
    {
        // The other fields keep their defaults, so nothing earned under an earlier launch in the
        // same test carries over.
        Given("UserData", UserData{.Level = level});
        Launch();
    }

    bool Offers(const std::string& button) const { return game->CanClick("MainForm/…/" + button); }
    static const std::vector<int>& Waiting() { return GameMain::BoardMain().RewardItems(); }
};

TEST_F(HomeScreen, EachFeatureAppearsAtItsLevelAndOpensItsForm)
{
    const struct {
        int level;
        const char* button;
        const char* form;
    } features[]{
        {1, "SettingBtn", "SettingForm"}, {1, "TaskBtn", "TaskForm"},         {1, "MiniGameBtn", "MiniGameForm"},
        {3, "ShopBtn", "ShopForm"},       {4, "TreasureBtn", "TreasureForm"}, {5, "LotteryBtn", "LuckyForm"},
        {6, "SignInBtn", "SignInForm"},   {7, "RoleBtn", "RoleForm"},
    };
    for (const auto& [level, button, form] : features) {
        SCOPED_TRACE(button);
        // A feature has to be missing one level below its own; those of level 1 have no lower
        // level to try.
        if (level > 1) {
            LaunchAtLevel(level - 1);
            EXPECT_FALSE(Offers(button));
        }
        LaunchAtLevel(level);
        Click(std::string("MainForm/…/") + button);
        EXPECT_TRUE(IsOpen(form));
    }
}

TEST_F(HomeScreen, ALockedEventNamesItsLevelAndIgnoresTaps)
{
    LaunchAtLevel(8);
    EXPECT_TRUE(Shows("Level 9") && Shows("Level 15"));
    Click("MainForm/…/ActivityGameBtn");
    Click("MainForm/…/BranchGameBtn");
    EXPECT_THAT(Driver::Forms(), ElementsAre("MainForm"));

    LaunchAtLevel(15);
    Click("MainForm/…/BranchGameBtn");
    EXPECT_TRUE(IsOpen("BranchEventForm"));
}

TEST_F(HomeScreen, SigningInIsOfferedOnAReturnButNotAtLaunchAndThenTheHudWorksAgain)
{
    LaunchAtLevel(6);
    EXPECT_FALSE(IsOpen("SignInForm"));
    // Going to the board and back is what brings up the sign-in form; it must be closed before the
    // home buttons can be pressed again.
    EnterBoard();
    Click("GameForm/…/BackBtn");
    WaitForScene();
    Click("SignInForm/…/CloseBtn");
    EXPECT_TRUE(Offers("StartBtn"));
}

TEST_F(HomeScreen, TwoLevelsInARowEachPayTheirOwnRewardsOnClaimOrOnClose)
{
    Launch();
    // Both level-ups come before any form is answered, so two forms wait in line and no gold is
    // paid yet.
    GameMain::GameManager().AddExp(10, true);
    GameMain::GameManager().AddExp(10, true);
    game->Wait(0.5);
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Heard("UI_LevelUp"));

    Click("LevelUpForm/…/levelUpBtn");
    EXPECT_EQ(Gold(), 5);
    EXPECT_THAT(Waiting(), ElementsAre(Seed, Seed, Seed));
    game->Wait(0.5);
    // The second form is closed instead of claimed and still pays its 700, which makes 705. The
    // relaunch must find the same sum.
    Click("LevelUpForm/…/CloseBtn");
    EXPECT_EQ(Gold(), 705);
    Relaunch();
    EXPECT_EQ(Gold(), 705);
}

TEST_F(HomeScreen, LookingAtALevelPaysNothing)
{
    for (const int level : {1, 3}) {
        LaunchAtLevel(level);
        Click("MainForm/…/levelUpBtn");
        EXPECT_FALSE(game->CanClick("LevelUpForm/…/levelUpBtn"));
        EXPECT_FALSE(Heard("UI_LevelUp"));
        // At level 3 the form shows the 700 gold of the second row, and at level 1 it does not.
        EXPECT_EQ(Shows("x700"), level == 3);
        Click("LevelUpForm/…/CloseBtn");
        EXPECT_EQ(Gold(), 0);
        EXPECT_THAT(Waiting(), IsEmpty());
        EXPECT_TRUE(Game::Task().Idle());
    }
}

TEST_F(HomeScreen, MoreEventRewardsThanViewsAreAllPaidOnce)
{
    Launch();
    // Ten rewards of 7 gold make 70. The last two finish story tasks instead of paying gold.
    std::vector<TrackReward> rewards(10, {1, 7, 0});
    rewards.insert(rewards.end(), {{30001, 1, 6}, {30002, 1, 6}});
    RewardForm::Open(rewards);
    game->Wait(0.5);
    // Nine of the ten gold rewards get a view, yet all ten are paid. Closing after the claim must
    // not pay again.
    EXPECT_EQ(std::ranges::count(Driver::Texts(), "x7"), 9);

    Click("RewardForm/…/ClaimBtn");
    Click("RewardForm/…/CloseBtn");
    game->Wait(0.5);
    EXPECT_FALSE(IsOpen("RewardForm"));
    EXPECT_EQ(Gold(), 70);
    EXPECT_TRUE(Tasks().IsDone(10001) && Tasks().IsDone(10002));
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(HomeScreen, AnEndedEventsRewardsSurviveAQuitWithTheirPopUpOpen)
{
    // The two rows pay 40 and 2 gold, which together make the 42 expected after the relaunch.
    GivenRows<DRBranchLevel>({{.Id = 1000, .Exp = 10, .Reward = 1, .Reward_Num = 40},
                              {.Id = 1001, .Exp = 10, .Reward = 1, .Reward_Num = 2}});
    Given("ActivityData", ActivityData{.ActivityType = 1, .ActivityLevel = 1, .ActivityTime = 1});
    LaunchAtLevel(9);
    Click("MainForm/…/ActivityGameBtn");
    ASSERT_TRUE(IsOpen("RewardForm"));
    EXPECT_EQ(Gold(), 0);

    Relaunch();
    EXPECT_EQ(Gold(), 42);
    // With the ended event settled, the same button now leads on to the board and pays nothing
    // more.
    Click("MainForm/…/ActivityGameBtn");
    WaitUntil([] { return IsOpen("GameForm"); });
    EXPECT_EQ(Gold(), 42);
}

TEST_F(HomeScreen, ADigSpotCountsDownTheTimeLeftAndPaysForAnAd)
{
    GivenStory({1}, 0);
    Launch();
    game->Wait(20);
    const Vec2 spot = Driver::PixelOfWorld({-5, -1.8f, 0});
    game->Tap(spot);
    game->Wait(2.5);
    EXPECT_TRUE(Shows("00:38"));
    EXPECT_TRUE(Heard("UI_TreasureDone"));

    Click("RewardAdsForm/…/AdsBtn");
    // The player started with default data, so the balance is compared with a fresh UserData plus
    // the 31 diamonds paid.
    EXPECT_EQ(GameSetting::CurUserData().Diamond, UserData{}.Diamond + 31);
    EXPECT_EQ(GameSetting::CurSignLotteryData().RewardAdsNum, 1);
    // Once it has paid, the spot must not open its form again.
    game->Tap(spot);
    game->Wait(0.1);
    EXPECT_FALSE(IsOpen("RewardAdsForm"));
}

} // namespace
} // namespace Lumbrook
