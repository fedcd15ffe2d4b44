/*
 * Plays the timed activity through its forms and its board, then checks the saved activity data,
 * the prize bar, the wallet and the sounds. A test first prepares table rows and save data, since
 * Launch starts the game on them, and then enters through the main form. The fixture deals toffee
 * orders worth one level each and fills the board with forty toffees, which tests override before
 * Launch. Deliver gives a delivery two seconds to settle, while TapDone returns at once, for tests
 * of what happens in between.
 */
#include "EventTest.h"
#include "data/TaskRows.h"
#include "meta/economy/GameManager.h"
#include "meta/events/ActivityManager.h"

namespace Lumbrook {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int Toffee = 5202, Kite = 5203;
constexpr int Prize = 70001; // for an order of one row
constexpr int PassPrice = 200;

class ActivityTest : public EventTest {
protected:
    ActivityTest()
    {
        GivenOrdersWorth(ExpPerLevel);
        GivenTrack(1000);
        GivenLayout("ActivityBoard_1", std::vector(40, Toffee));
    }

    // Order 1002 must not turn up at level 0: the layout holds no kite, so its card could not be
    // delivered.
    void GivenOrdersWorth(int exp) { GivenTable<DRTaskActivity>({{1001, 0, Toffee, 1, exp}, {1002, 2, Kite, 1, exp}}); }

    /// An activity that has just three days left, with orders for one toffee each.
    void GivenRunning(int level, size_t orders, int delivered)
    {
        // ActivityTime is the moment of the end, not a duration. TaskNum sets the place in the
        // dealing cycle: with 2 delivered, the next delivery is the third, which deals no new
        // order.
        Given(GameSetting::ActivityDataKey,
              ActivityData{.ActivityType = 1,
                           .ActivityLevel = level,
                           .Tasks = std::vector(orders, ActivityTaskAttr{{1001}}),
                           .TaskNum = delivered,
                           .ActivityTime = options.start.ToSeconds() + ThreeDays});
    }

    static const ActivityData& Saved() { return GameSetting::CurActivityData(); }
    static const std::vector<int>& Prizes() { return GameSetting::CurActivityCheckerNeedData().BottomItemIds; }
    static int ReadyCards()
    {
        // An order that is saved but still waits for a card has no button, so this can be less
        // than the number of saved orders.
        return static_cast<int>(std::ranges::count_if(
            Driver::Buttons(), [](const std::string& path) { return path.ends_with("DoneBtn"); }));
    }

    void TapEntry() { Click("MainForm/…/ActivityGameBtn"); }
    // Works only if the tap leads straight to the board. After a time-out with rewards unclaimed,
    // the tap opens RewardForm instead, and TapEntry has to be used alone.
    void Enter()
    {
        TapEntry();
        WaitForScene();
    }
    void TapDone() { Click("GameForm/…/DoneBtn"); }
    void Deliver()
    {
        TapDone();
        game->Wait(2);
    }
};

TEST_F(ActivityTest, RunsFromStartToTimeOutAcrossRestartsAndTheNextStartsFresh)
{
    Launch();
    EnterBoard();
    GoHome();
    const std::string mainBoard = MainBoard();

    Enter();
    EXPECT_THAT(Saved().Tasks, ElementsAre(ActivityTaskAttr{{1001}}));
    EXPECT_THAT(Shelves(GameSetting::CurShopData().Items_activity), ElementsAre(101, 102));
    Deliver();
    ASSERT_TRUE(IsOpen("ActivityRewardForm"));
    ClaimFree(1);
    EXPECT_EQ(Gold(), FreeGold);
    EXPECT_THAT(Prizes(), ElementsAre(Prize));

    // The two absences add up to the three days: about ten minutes are left here, and the next
    // Relaunch uses them up.
    Relaunch(ThreeDays - 600);
    EXPECT_TRUE(GameMain::ActivityManager().HasReward());
    Enter();
    EXPECT_EQ(Saved().ActivityLevel, 1);
    EXPECT_EQ(Pieces(Toffee), 39);

    Relaunch(600);
    TapEntry();
    CloseForm("RewardForm");
    game->Wait(1);
    // Level 1 was claimed by hand, so the time-out adds only the free gold of level 0. Without the
    // pass no diamonds come.
    EXPECT_EQ(Gold(), 2 * FreeGold);
    EXPECT_EQ(Diamonds(), 0);

    Enter();
    EXPECT_EQ(Saved().ActivityLevel, 0);
    EXPECT_EQ(Saved().TaskNum, 0);
    EXPECT_THAT(Saved().ActivityRewards, IsEmpty());
    EXPECT_THAT(Prizes(), IsEmpty());
    EXPECT_EQ(Pieces(Toffee), 40);
    EXPECT_NEAR(GameMain::ActivityManager().ActivityTime(), ThreeDays, 10);
    EXPECT_EQ(MainBoard(), mainBoard);
}

TEST_F(ActivityTest, ATrackOlderThanTheWalletPaysNoRewardAgain)
{
    ExpectAnOlderTrackToPayNoRewardAgain(GameSetting::ActivityDataKey,
                                         ActivityData{.ActivityType = 1,
                                                      .ActivityLevel = 2,
                                                      .Tasks = {ActivityTaskAttr{{1001}}},
                                                      .ActivityTime = options.start.ToSeconds() + ThreeDays,
                                                      .BoughtTicket = 1},
                                         []() -> TimedEvent& { return GameMain::ActivityManager(); });
}

TEST_F(ActivityTest, ThePassCostsDiamondsAndEndsWithItsActivity)
{
    // One diamond more than the price, so that exactly 1 is left after buying.
    GivenPlayer(9, PassPrice + 1);
    Launch();
    EnterBoard();
    GoHome();
    const std::string mainBoard = MainBoard();
    Enter();
    Deliver();
    Click("ActivityRewardForm/…/BuyBtn");
    EXPECT_EQ(Diamonds(), 1);
    ClaimPass(0);
    EXPECT_EQ(Diamonds(), 1 + PassDiamonds);

    Relaunch(ThreeDays);
    TapEntry();
    ASSERT_TRUE(IsOpen("RewardForm"));
    // RewardForm is still open, so the rewards must arrive without being confirmed. Left unclaimed
    // were the pass reward of level 1 and the free ones of levels 0 and 1, hence one more
    // PassDiamonds and twice FreeGold.
    Relaunch();
    EXPECT_EQ(Diamonds(), 1 + 2 * PassDiamonds);
    EXPECT_EQ(Gold(), 2 * FreeGold);

    Enter();
    Click("GameForm/…/StarBtn");
    // The pass ended with its activity and the diamonds don't reach for another, so the button
    // leads to the shop and takes nothing.
    Click("ActivityRewardForm/…/BuyBtn");
    EXPECT_TRUE(IsOpen("ShopForm"));
    EXPECT_FALSE(GameMain::ActivityManager().HasTicket());
    EXPECT_EQ(Diamonds(), 1 + 2 * PassDiamonds);
    EXPECT_EQ(MainBoard(), mainBoard);
}

TEST_F(ActivityTest, EachStepIsHeard)
{
    Launch();
    Enter();
    // The steps run in this order in one game, each from the form that the step before left open.
    const std::vector<Step> steps{
        {"deliver", [&] { Deliver(); }, {"UI_Click", "UI_TaskDone"}},
        {"claim", [&] { ClaimFree(1); }, {"UI_GetReward"}},
        {"close", [&] { CloseForm("ActivityRewardForm"); }, {"UI_Close"}},
        {"track", [&] { Click("GameForm/…/StarBtn"); }, {"UI_Click"}},
        {"buy", [&] { Click("ActivityRewardForm/…/BuyBtn"); }, {"UI_Click"}},
    };
    for (const auto& [name, action, sounds] : steps)
        EXPECT_THAT(SoundsOf(action), IsSupersetOf(sounds)) << name;
}

TEST_F(ActivityTest, WithNothingLeftToClaimOneTapStartsTheNext)
{
    Launch();
    Enter();
    Click("GameForm/…/StarBtn");
    // No order was delivered, so level 0 is the only one reached and its free reward the only one
    // to claim.
    ClaimFree(0);
    EXPECT_FALSE(GameMain::ActivityManager().HasReward());
    Relaunch(ThreeDays);
    Enter();
    EXPECT_EQ(Driver::ProcedureName(), "ProcedureGame");
    EXPECT_THAT(Saved().ActivityRewards, IsEmpty());
}

TEST_F(ActivityTest, DealsInACycleOfFifteenFromTheRowsOfItsLevel)
{
    GivenOrdersWorth(0);
    Launch();
    Enter();
    // Open orders after each delivery. One leaves each time, so the number dealt is the new count
    // less the old plus one: 1, 2, 0, 1, 2, 2, 0, 0, 2, 2, 2, 0, 1, 0, 0. That makes 15 dealt for
    // 15 delivered, and the last two entries begin the cycle again with 1 and 2.
    for (const int open : {1, 2, 1, 1, 2, 3, 2, 1, 2, 3, 4, 3, 3, 2, 1, 1, 2}) {
        Deliver();
        ASSERT_EQ(std::ssize(Saved().Tasks), open);
        ASSERT_EQ(ReadyCards(), open);
        for (const ActivityTaskAttr& order : Saved().Tasks)
            ASSERT_THAT(order.Items, Each(1001));
    }
    EXPECT_EQ(Prizes().size(), 17);
}

TEST_F(ActivityTest, ANewOrderWaitsForACardToBeFree)
{
    GivenOrdersWorth(0);
    // The first delivery deals one order and the second two, so 4 becomes 4 and then 5, one more
    // than there are cards. The third deals none, and the waiting order takes the freed card.
    GivenRunning(0, 4, 0);
    Launch();
    Enter();
    TapDone();
    TapDone();
    game->Wait(2);
    EXPECT_EQ(Saved().Tasks.size(), 5);
    EXPECT_EQ(ReadyCards(), 4);
    Deliver();
    EXPECT_EQ(Saved().Tasks.size(), 4);
    EXPECT_EQ(ReadyCards(), 4);
}

TEST_F(ActivityTest, TwoOrdersCannotShareOnePiece)
{
    GivenLayout("ActivityBoard_1", {Toffee});
    GivenRunning(0, 2, 2);
    Launch();
    Enter();
    // A copy taken before the tap, so that it still holds the delivered order. Neither may succeed
    // now: one is done already, and the other finds no toffee.
    const auto orders = GameMain::ActivityManager().CurTask();
    TapDone();
    for (const auto& order : orders)
        EXPECT_FALSE(GameMain::ActivityManager().DoneTask(order, {}));
    game->Wait(2);
    EXPECT_EQ(Saved().Tasks.size(), 1);
    EXPECT_THAT(Prizes(), ElementsAre(Prize));
}

TEST_F(ActivityTest, ThePrizeArrivesEvenIfThePlayerLeavesOrQuitsAtOnce)
{
    // The seventh and eighth deliveries deal nothing, so the two orders are simply used up.
    GivenRunning(0, 2, 6);
    Launch();
    Enter();
    TapDone();
    GoHome();
    EXPECT_THAT(Prizes(), ElementsAre(Prize));

    Enter();
    TapDone();
    // The first restart comes before the prize has had time to arrive, the second shows that it
    // isn't given twice.
    Relaunch();
    Relaunch();
    EXPECT_THAT(Prizes(), ElementsAre(Prize, Prize));
    EXPECT_THAT(GameSetting::CurCheckerNeedData().BottomItemIds, IsEmpty());
}

TEST_F(ActivityTest, ADeliveryGainsOneLevelAtMostAndTheTopOneStaysFull)
{
    GivenOrdersWorth(25);
    GivenRunning(8, 3, 6);
    Launch();
    Enter();
    // From level 8 the three deliveries lead to 9, 10 and 10. The reward form opens only on a
    // gained level, so the last one leaves it closed.
    for (const int level : {9, 10}) {
        Deliver();
        EXPECT_EQ(Saved().ActivityLevel, level);
        CloseForm("ActivityRewardForm");
    }
    Deliver();
    EXPECT_EQ(Saved().ActivityLevel, 10);
    EXPECT_TRUE(Shows("10/10"));
    EXPECT_FALSE(IsOpen("ActivityRewardForm"));
}

} // namespace
} // namespace Lumbrook
