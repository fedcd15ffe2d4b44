/*
 * Exercises the player's energy, wallet, experience and companions through the running game, from
 * the saved values to what the screen shows. Whatever shapes a start, such as the saved player, a
 * table, an asset or the screen size, is set before the launch; time is then moved on by waiting,
 * going away or relaunching. Several tests look at both the stored value and its display, since
 * the two may change at different moments.
 */
#include "drive/Buttons.h"
#include "engine/runtime/FormService.h"
#include "engine/ui/Label.h"
#include "forms/home/MainForm.h"
#include "framework/Game.h"
#include "framework/Messages.h"
#include "meta/events/ActivityManager.h"
#include "meta/events/BranchManager.h"
#include "support/EconomyTest.h"

#include <climits>

namespace Lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Economy = EconomyTest;

TEST_F(Economy, EnergyCatchesUpWithTheTimeSinceTheLastRun)
{
    // One energy takes 120 seconds. In the first row 250 seconds give two and leave 10, so the
    // countdown reads 110 and the saved mark moves to 10 seconds ago, which keeps the remainder.
    // In the third, 1500 seconds would give twelve, but 95 stops at 100. At or above the limit the
    // countdown is 0 and the mark stays put.
    const struct {
        int energy, secondsAgo, energyNow, countdown, countedFromAgo;
    } cases[] = {
        {50, 250, 52, 110, 10},
        {50, 30, 50, 90, 30},
        {95, 1500, 100, 0, 1500},
        {180, 1500, 180, 0, 1500},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.secondsAgo);
        GivenPlayer({.Energy = row.energy, .EnergyTime = Start() - row.secondsAgo});
        Launch();
        EXPECT_EQ(Player().Energy(), row.energyNow);
        EXPECT_NEAR(Player().CurEnergyTime(), row.countdown, 3);
        EXPECT_EQ(GameSetting::CurUserData().EnergyTime, Start() - row.countedFromAgo);
    }
}

TEST_F(Economy, EnergyRegeneratesOnlyBelowTheLimitInPlayAndInTheBackground)
{
    Launch();
    // Energy may be raised past the limit of 100 this way; spending the 50 again lands exactly on
    // the limit, where no countdown runs yet.
    Player().AddEnergy(50, true);
    EXPECT_TRUE(Player().ConsumeReward(RewardType::Energy, 50, false));
    EXPECT_EQ(Player().CurEnergyTime(), 0);

    EXPECT_TRUE(Player().UseEnergy());
    EXPECT_EQ(Player().CurEnergyTime(), 120);
    game->Wait(60.5);
    // The energy goes from 99 to 90 halfway through a period. The next one still comes 120 seconds
    // after the first use, making 91; a countdown begun anew here would leave 90 on the screen.
    Player().AddEnergy(-9, true); // doesn't put the countdown back
    game->Wait(60);
    EXPECT_TRUE(Shows("91"));
    game->Away(3 * 120);
    EXPECT_EQ(Player().Energy(), 94);
    Relaunch(120);
    EXPECT_EQ(Player().Energy(), 95);

    // An hour is worth 30 energy, but 95 fills up to 100 and the countdown stops.
    game->Away(3600);
    EXPECT_EQ(Player().Energy(), 100);
    EXPECT_EQ(Player().CurEnergyTime(), 0);
}

TEST_F(Economy, AClockSetBackGivesNoEnergyButDoesNotStopItForGood)
{
    // The saved mark lies a year ahead of the clock. The first energy comes between 100 and 160
    // seconds after the start, so the count begins afresh instead of waiting for the clock to
    // reach the mark.
    GivenPlayer({.Energy = 0, .EnergyTime = Start() + 365 * Day});
    Launch();
    EXPECT_EQ(Player().CurEnergyTime(), 0);
    game->Wait(100);
    EXPECT_EQ(Player().Energy(), 0);
    game->Wait(60);
    EXPECT_EQ(Player().Energy(), 1);
}

TEST_F(Economy, OnlyTheFirstTenEmptyTapsOpenTheShop)
{
    GivenPlayer({.Energy = 0, .EnergyTime = Start(), .Level = 3});
    Launch();
    for (int tap = 1; tap <= 11; ++tap) {
        EXPECT_FALSE(Player().UseEnergy());
        game->Wait(0.5);
        EXPECT_TRUE(Shows("Not enough energy!"));
        // The message appears on all eleven taps, the shop only on the first ten. A wrong state
        // ends the test here, because the click below needs the form to be open.
        ASSERT_EQ(IsOpen("ShopForm"), tap <= 10);
        if (tap <= 10)
            Click("ShopForm/…/CloseBtn");
        game->Wait(2);
    }
    EXPECT_EQ(Player().Energy(), 0);
}

TEST_F(Economy, InfiniteEnergyAddsUpSurvivesARestartAndEnds)
{
    GivenPlayer({.Energy = 7, .EnergyTime = Start()});
    Launch();
    Daily().AddInfiniteEnergy(20);
    Daily().AddInfiniteEnergy(40);
    // The two grants add up to 60 seconds, and the 20 spent closed count against them, leaving 40.
    Relaunch(20);
    EXPECT_NEAR(Daily().GetInfiniteEnergyTime(), 40, 3);
    EXPECT_TRUE(Player().UseEnergy());
    EXPECT_FALSE(Shows("7"));

    // The 45 seconds outlast the remaining 40. The counter then shows the 7 from before, so the
    // use above cost nothing, while the next one takes it to 6.
    game->Away(45);
    game->Wait(0.1);
    EXPECT_TRUE(Shows("7"));
    EXPECT_TRUE(Player().UseEnergy());
    EXPECT_EQ(Player().Energy(), 6);

    Daily().AddInfiniteEnergy(9);
    Relaunch();
    EXPECT_FALSE(Daily().HasInfiniteEnergy());
}

// Weeks of it read in days and hours, as the shop's and the events' timers do.
TEST_F(Economy, TheUnlimitedEnergyTimerReadsAsTheOtherTimersOfItsLength)
{
    Launch();
    // That is 61 days, 15 hours, 20 minutes and 33 seconds, so the seconds lost in the restart
    // can't change the hour shown.
    Daily().AddInfiniteEnergy(88760 * 60 + 33);
    Relaunch();
    game->Wait(1.5);
    EXPECT_TRUE(Shows("61d 15h"));
}

// On its last day the timer reads to the second, and on the smallest screens its first digit stays clear of the icon.
TEST_F(Economy, TheUnlimitedEnergyTimerOfTheLastDayStaysClearOfItsIcon)
{
    for (const glm::ivec2 size : {glm::ivec2{375, 667}, glm::ivec2{450, 800}, glm::ivec2{720, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        Launch();
        // This leaves 23:59:26, so up to 26 seconds may go by in the restart and the wait before
        // the text stops starting with 23:59.
        Daily().AddInfiniteEnergy(24 * 3600 - 34);
        Relaunch();
        game->Wait(1.5);
        const Node& counter = Game::UI().Find<MainForm>()->Root().Get("EnergyInfinity");
        const auto& time = counter.Get<Label>("InfinityTimeText");
        ASSERT_THAT(time.Text(), testing::StartsWith("23:59:"));
        const Node& icon = *counter.Children().front();
        game->Shot(folder.path / "timer.png"); // draws, and so lays out the digits
        const Rect box = ToScreen(time).Bounds(time.Bounds());
        // The label's box may be wider than its text, so the drawn width is scaled to screen
        // units. Half of what the box has left over then gives the left edge of the centred
        // digits, which must not lie before the icon's right edge.
        const float digits = time.DrawnWidth() * box.Size().x / time.Bounds().Size().x;
        EXPECT_GE((box.min.x + box.max.x - digits) / 2, ToScreen(icon).Bounds(icon.Bounds()).max.x);
        game.reset();
    }
}

TEST_F(Economy, SpendingIsAllOrNothingAndAFullPurseDoesNotWrapRound)
{
    GivenPlayer({.Gold = 10, .Diamond = 3});
    Launch();
    EXPECT_FALSE(Player().ConsumeReward(RewardType::Gold, 11, false));
    // Spending the exact balance succeeds and opens no shop, even with the last argument true.
    // That argument matters only when the purse falls short, as with the one diamond below.
    EXPECT_TRUE(Player().ConsumeReward(RewardType::Diamond, 3, true));
    game->Wait(0.1);
    EXPECT_FALSE(IsOpen("ShopForm"));
    EXPECT_FALSE(Player().ConsumeReward(RewardType::Diamond, 1, true));
    game->Wait(0.1);
    EXPECT_TRUE(IsOpen("ShopForm"));
    EXPECT_EQ(Player().Gold(), 10);
    EXPECT_EQ(Player().Diamond(), 0);

    // The purse already holds 10, so a plain int sum would overflow; the balance stops at INT_MAX
    // instead.
    Player().AddGold(INT_MAX, false);
    EXPECT_EQ(Player().Gold(), INT_MAX);
}

TEST_F(Economy, ARewardIsCreditedAtOnceAndShownWhenItsFlightEndsHoweverThatHappens)
{
    Launch();
    Player().Grant({Gold, 77}, Vec3{0});
    Player().Grant({Seed, 3}, Vec3{0});
    // The wallet and the reward bar have the rewards before any frame has run. Only the number on
    // screen waits for the flight, which ends between 1.2 and 1.5 seconds.
    EXPECT_EQ(Player().Gold(), 77);
    EXPECT_THAT(RewardBar(), ElementsAre(Seed, Seed, Seed));
    game->Wait(1.2);
    EXPECT_FALSE(Shows("77"));
    game->Wait(0.3);
    EXPECT_TRUE(Shows("77"));
    EXPECT_FALSE(IsOpen("GoldEffectForm"));

    Player().Grant({Gold, 11}, Vec3{0});
    game->Wait(0.1);
    // Closing the newest form cuts the flight short, and the display must still catch up to 77 +
    // 11 = 88.
    Game::UI().CloseUIForm(*Game::UI().OpenForms().back());
    game->Wait(0.1);
    EXPECT_TRUE(Shows("88"));
}

TEST_F(Economy, AFlightThatCannotBeLoadedStillUpdatesTheBar)
{
    // With the form's file gone no flight can end and trigger the update, so the bar has to change
    // without one, well before a normal flight would be over.
    GivenAsset("GameMain/UI/UIForms/GoldEffectForm.xml", std::nullopt);
    Launch();
    ExpectLog([&] {
        Player().Grant({Gold, 77}, Vec3{0});
        game->Wait(0.2);
    });
    EXPECT_TRUE(Shows("77"));
}

TEST_F(Economy, EachGainRaisesOneLevelAtMostAndLevelsOpenTheirFeatures)
{
    GivenPlayer({.Level = 7});
    Launch();
    // A level costs 100 here. One gain pays for one level only, so 150 is left although it would
    // cover another; the next gain, of just 1, raises the level again and leaves 51.
    Player().AddExp(250, true);
    EXPECT_EQ(Player().Level(), 8);
    EXPECT_EQ(Player().Exp(), 150);
    EXPECT_THAT(GameSetting::CurShopData().SellingGifts, testing::Contains(testing::Field(&GiftAttr::GiftId, 1002)));
    EXPECT_FALSE(GameMain::ActivityManager().ShowArrow);

    Player().AddExp(1, true);
    EXPECT_EQ(Player().Level(), 9);
    EXPECT_TRUE(GameMain::ActivityManager().ShowArrow);
    game->Wait(0.1);
    EXPECT_TRUE(Shows("51/100"));

    // Each 100 buys exactly one level, which ends the loop at 15. The check at its top sees every
    // level from 9 to 14 without the arrow.
    while (Player().Level() < 15) {
        EXPECT_FALSE(GameMain::BranchManager().ShowArrow);
        Player().AddExp(100, true);
    }
    EXPECT_TRUE(GameMain::BranchManager().ShowArrow);
}

TEST_F(Economy, PastTheLastRowsTheBarsAreFullAndNothingIsGained)
{
    GivenTable<DRRole>({{2000, 10, Gold, 5}, {2001, 30, Gold, 6}, {3000, 10}, {4000, 10}});
    GivenPlayer({.Level = LastLevel});
    Launch();
    // The first gain pays 100 for the step past the last row and keeps 30. The 500 after it are
    // dropped, and the bar counts as full.
    Player().AddExp(130, true);
    Player().AddExp(500, true);
    game->Wait(0.1);
    EXPECT_EQ(Player().Level(), LastLevel + 1);
    EXPECT_EQ(Player().Exp(), 30);
    EXPECT_EQ(Player().ExpAmount(), 1);
    EXPECT_TRUE(Shows("Max"));

    Player().UnlockRole();
    Player().AddRoleStar(1002, 100);
    // The claims take 10 and then 30 from the 100 affection, leaving 60. The third finds no reward
    // and takes nothing, and the 100 added afterwards is dropped because no further row exists.
    for (int claim = 0; claim < 3; ++claim) {
        EXPECT_EQ(Player().HasRoleReward(), claim < 2);
        Player().GetRoleReward(0, Player().RoleMaxXp(0));
    }
    Player().AddRoleStar(1002, 100);
    EXPECT_EQ(Player().RoleStar(1002), 2);
    EXPECT_THAT(GameSetting::CurRoleData().Xps, ElementsAre(60));
    EXPECT_EQ(Player().RoleXp(1002), Player().RoleMaxXp(0));
    EXPECT_THAT(Player().RoleReward(1002, 2), IsEmpty());
}

TEST_F(Economy, ThreeCompanionsJoinAndEachKeepsItsOwnAffection)
{
    Launch();
    Owner listener;
    int announcements = 0;
    listener.Subscribe<OpenGameFuncEventArgs>([&] { ++announcements; });
    // Affection for a companion who hasn't joined is dropped, not saved up: the total below is 4,
    // not 13.
    Player().AddRoleStar(1003, 9); // hasn't joined yet
    // The fourth call has nobody left to add, so the list stays at three entries.
    for (int i = 0; i < 4; ++i)
        Player().UnlockRole();
    Player().AddRoleStar(1003, 4);
    game->Wait(0.1);
    EXPECT_THAT(GameSetting::CurRoleData().Xps, ElementsAre(0, 4, 0));
    EXPECT_EQ(announcements, 1);
}

} // namespace
} // namespace Lumbrook
