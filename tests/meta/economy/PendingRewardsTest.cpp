#include "support/EconomyTest.h"

namespace Lumbrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int LilyPads = 30001, LilyPadsTask = 10001, FairTicket = 70001;

using OwedRewards = EconomyTest;

TEST_F(OwedRewards, ATicketPaysOnce)
{
    Launch();
    const RewardTicket first = GameMain::Pending().Add({{Gold, 5}, {Seed, 2}});
    const RewardTicket second = GameMain::Pending().Add({{Gold, 30}});
    GameMain::Pending().Pay(RewardTicket{});
    EXPECT_EQ(Player().Gold(), 0);

    GameMain::Pending().Pay(first, Vec3{0});
    GameMain::Pending().Pay(first);
    EXPECT_EQ(Player().Gold(), 5);
    GameMain::Pending().Pay(second);
    Relaunch();
    EXPECT_EQ(Player().Gold(), 35);
    EXPECT_THAT(RewardBar(), ElementsAre(Seed, Seed));
}

TEST_F(OwedRewards, WhatAKilledGameOwedIsPaidAtTheNextStartEachToItsPlace)
{
    Launch();
    std::ignore = GameMain::Pending().Add({{Gold, 500}, {Seed, 1}, {LilyPads, 1}});
    std::ignore = GameMain::Pending().Add({{FairTicket, 1}}, GameMode::Activity);
    game->Wait(5);

    for (int kill = 0; kill < 2; ++kill) {
        CrashAndRelaunch();
        EXPECT_GE(Player().Gold(), 500);
        EXPECT_LT(Player().Gold(), 1000);
        EXPECT_THAT(RewardBar(), ElementsAre(Seed));
        EXPECT_THAT(GameSetting::CurActivityCheckerNeedData().BottomItemIds, ElementsAre(FairTicket));
        EXPECT_THAT(GameSetting::CurTaskData().DoneTasks, ElementsAre(LilyPadsTask));
        game->Wait(5);
    }
}

TEST_F(OwedRewards, AWriteInTheMiddleOfPayingNeitherLosesNorRepeatsAnything)
{
    Launch();
    // The bridge's task writes the save file at once.
    GameMain::Pending().Pay(GameMain::Pending().Add({{Diamond, 1}, {LilyPads, 1}, {Diamond, 300}}));
    CrashAndRelaunch();
    EXPECT_EQ(Player().Diamond(), UserData{}.Diamond + 301);
}

TEST_F(OwedRewards, ALevelThatALeftoverBringsWaitsForItsOwnPopUp)
{
    GivenPlayer({.Level = 3});
    Given("PendingRewards", R"([{"Rewards": [{"x": 3, "y": 100}]}])");
    Launch();
    WaitUntil([] { return IsOpen("LevelUpForm"); });
    EXPECT_EQ(Player().Level(), 4);
    EXPECT_EQ(Player().Gold(), 0);
    Relaunch();
    EXPECT_EQ(Player().Level(), 4);
    EXPECT_EQ(Player().Gold(), 3);
}

TEST_F(OwedRewards, DamageCostsOnlyWhatCannotBePaid)
{
    Given("PendingRewards", R"([{"Board": 99, "Rewards": [{"x": 1, "y": -5}, {"x": 987654, "y": 1}, {"x": 77, "y": 1},
                                 {"x": 1201, "y": 2000000000}, {"x": 1, "y": 8}]}, {}])");
    Launch();
    EXPECT_EQ(Player().Gold(), 8);
    EXPECT_THAT(RewardBar(), IsEmpty());

    Given("PendingRewards", R"([{"Rewards": [{"x")");
    EXPECT_THAT(ExpectLog([&] { Launch(); }), HasSubstr("PendingRewards"));
    Relaunch(); // and says so only once
}

} // namespace
} // namespace Lumbrook
