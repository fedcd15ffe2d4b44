/*
 * Delivers and dismisses orders through the buttons of the game form, then checks the pieces
 * taken, the pay, and the orders that follow. The fixture puts small tables in place of the game's
 * own, so the needs and rewards are known. A test adds its player, companions and running orders
 * before Open, because they are read from the save. Order state and money are read back from the
 * saved data, while CardCount looks at the form, which may lag behind during an animation.
 */
#include "board/BoardMainManager.h"
#include "board/orders/TaskActivity.h"
#include "data/GameSetting.h"
#include "forms/board/GameForm.h"
#include "framework/GameMain.h"
#include "support/BoardTest.h"

#include <gmock/gmock.h>

namespace Lumbrook {
namespace {

using testing::ElementsAre;

constexpr auto Deliver = "GameForm/…/MainCard/…/DoneBtn";
constexpr auto Dismiss = "GameForm/…/MainCard/…/CloseBtn";
constexpr auto DeliverDaily = "GameForm/…/DailyView/…/DoneBtn";
constexpr auto DeliverTreasure = "GameForm/…/TreasureView/…/DoneBtn";

class OrdersTest : public BoardTest {
protected:
    static constexpr int DailyGold = 50;
    static constexpr int DailyFavor = 10;

    OrdersTest()
    {
        // Order 1 opens 2 and 3. Orders 2 and 3 each lead back to themselves, so there is always a
        // next one. No test here lays out a Seed + 7, which makes 3 a card that stays undelivered.
        GivenTable<DRTaskMain>({
            {.Id = 1, .NextOrder1 = 2, .NextOrder2 = 3, .Item1 = Seed, .Item2 = Seed, .RewardStar = 4},
            {.Id = 2, .NextOrder1 = 2, .Item1 = Stone, .RewardStar = 1},
            {.Id = 3, .NextOrder1 = 3, .Item1 = Seed + 7, .RewardStar = 1},
        });
        GivenTable<DRTaskDaily>({{1, 100, 3600, Seed + 4, 1, 0, 0, DailyFavor, DailyGold}});
        // Without rows there are no treasure cards, which would otherwise add to the card counts.
        // The treasure tests bring their own rows.
        GivenTable<DRTaskTreasure>({});
    }

    void GivenOrders(const GameTaskData& orders) { Given("GameTaskDataKey", orders); }
    void GivenCompanions(int count)
    {
        // Both lists need one entry for each companion.
        Given("RoleData", RoleData{count, std::vector(count, 0), std::vector(count, 0)});
    }
    // Starts with a daily order that has an hour left. There are two fitting pieces, so after one
    // delivery the board could still pay for another.
    void OpenWithDaily()
    {
        player.Level = 7;
        GivenCompanions(1);
        GivenOrders({.AllTasks = {{3}}, .DailyTask = {1, options.start.ToSeconds() + 3600}, .DailyRole = 1002});
        Open({{0, 0, Seed + 4}, {0, 1, Seed + 4}});
    }

    static const GameTaskData& Orders() { return GameSetting::CurGameTaskData(); }
    static int Stars() { return GameSetting::CurTaskData().StarNum; }
    static int Gold() { return GameSetting::CurUserData().Gold; }
    static std::vector<int> OpenIds()
    {
        std::vector<int> ids;
        for (const GameTaskAttr& order : Orders().AllTasks)
            ids.push_back(order.Id);
        return ids;
    }
    // Hidden cards stay in the row as inactive children and are not counted. Needs an open board,
    // as the form is looked up without a check.
    static int CardCount()
    {
        const Node& row = Game::UI().Find<GameForm>()->Root().Get("MainTask/TaskContent");
        return static_cast<int>(std::ranges::count_if(row.Children(), &Node::Active));
    }
};

TEST_F(OrdersTest, AMainOrderIsDeliveredOnceAndItsFollowUpsArriveASecondLater)
{
    // 62 Seeds and one Stone fill the 63 cells. The order takes two, which leaves 61.
    Open({{0, 0, Seed}, {1, 0, Stone}}, Seed);
    const auto order = GameMain::BoardMain().AllNormals().front();
    Click(Deliver);
    EXPECT_EQ(PieceCount(), 61);
    EXPECT_EQ(Stars(), 4);
    EXPECT_THAT(OpenIds(), ElementsAre(2, 3));
    EXPECT_TRUE(IsOpen("ItemEffectForm"));
    // The marks follow the orders at once, before the new cards are shown: no open order needs a
    // Seed any more, and order 2 needs the Stone.
    EXPECT_FALSE(Wears({5, 5}, "Mark_Order"));
    EXPECT_TRUE(Wears({1, 0}, "Mark_Order"));

    game->Wait(0.7);
    EXPECT_FALSE(game->CanClick(Deliver)) << "the board has the pieces for it again";
    // The button is not the only guard. The order itself must refuse a second delivery, even
    // though plenty of Seeds are left.
    EXPECT_FALSE(GameMain::BoardMain().DoneTask(*order, {}));
    EXPECT_EQ(CardCount(), 1);

    game->Wait(1);
    // The cards of orders 2 and 3 have now taken the place of the finished one.
    EXPECT_EQ(CardCount(), 2);
    Click(Deliver);
    EXPECT_EQ(ItemAt({1, 0}), 0);
    EXPECT_EQ(Stars(), 5);
}

TEST_F(OrdersTest, EveryNeedTakesAFreePieceOfItsOwn)
{
    // The order needs two Seeds. Three lie on the board, but the netted and the boxed one do not
    // count, and the free one cannot serve both needs.
    Open({{0, 0, Seed}, {0, 1, Seed, CheckerType::SpiderNet}, {8, 6, Seed, CheckerType::PaperBox}});
    game->Wait(1);
    EXPECT_FALSE(game->CanClick(Deliver));
}

TEST_F(OrdersTest, AButtonThatIsBehindTheBoardDeliversNothing)
{
    Open({{0, 0, Seed}, {0, 1, Seed}});
    // Takes a Seed away behind the form's back, so the button can still be clicked although the
    // order can no longer be met.
    GameMain::Board().RemoveTile(Seed);
    Click(Deliver);
    // The remaining Seed must not be taken for half an order.
    EXPECT_EQ(PieceCount(), 1);
    EXPECT_EQ(Stars(), 0);
    EXPECT_THAT(OpenIds(), ElementsAre(1));
    EXPECT_FALSE(game->CanClick(Deliver));
}

TEST_F(OrdersTest, LeavingDuringADeliveryLosesNothingAndLeavesNoCardBehind)
{
    Open({{0, 0, Seed}, {0, 1, Seed}, {0, 2, Stone}});
    Click(Deliver);
    // Leaves while the card's animation is still running. Pay and follow-ups must not depend on
    // its end.
    Click("GameForm/…/BackBtn");
    WaitForScene();
    EnterBoard();
    game->Wait(2);
    EXPECT_EQ(Stars(), 4);
    EXPECT_EQ(CardCount(), 2);
    EXPECT_TRUE(game->CanClick(Deliver));
}

TEST_F(OrdersTest, ADismissedOrderGivesWayAfterHalfAnHourAndPaysNothing)
{
    player.Level = 4;
    Open({{0, 0, Seed}, {0, 1, Seed}});
    Click(Dismiss);
    EXPECT_TRUE(Shows("New Order"));
    EXPECT_FALSE(Wears({0, 0}, "Mark_Order"));

    // 1700 seconds are short of the half hour, and the 100 after them complete it. The wait has to
    // go on while the game is closed.
    Relaunch(1700);
    EnterBoard();
    EXPECT_THAT(OpenIds(), ElementsAre(1));
    // Both Seeds are there, but a dismissed order cannot be delivered.
    EXPECT_FALSE(game->CanClick(Deliver));

    Relaunch(100);
    EnterBoard();
    game->Wait(1.1);
    EXPECT_THAT(OpenIds(), ElementsAre(2, 3));
    EXPECT_EQ(CardCount(), 2);
    EXPECT_EQ(Stars(), 0);
}

TEST_F(OrdersTest, DiamondsOrAnAdSkipTheWait)
{
    player.Level = 4;
    player.Diamond = 9;
    // Order 2 is followed by itself, so the same card can be dismissed again and again.
    GivenOrders({.AllTasks = {{2}}});
    Open({});
    Click(Dismiss);
    Click("GameForm/…/SpeedBtn");
    // Skipping costs 5 of the 9 diamonds. The 4 left are too few for a second time.
    EXPECT_EQ(GameSetting::CurUserData().Diamond, 4);
    EXPECT_EQ(CardCount(), 0);

    game->Wait(1.5);
    Click(Dismiss);
    Click("GameForm/…/SpeedBtn");
    EXPECT_TRUE(IsOpen("ShopForm"));
    // Opening the shop must not end the wait.
    EXPECT_GT(Orders().AllTasks.front().Time, 0);

    Click("ShopForm/…/CloseBtn");
    Click("GameForm/…/AdsBtn");
    WaitUntil([&] { return game->CanClick(Dismiss); });
    EXPECT_EQ(CardCount(), 1);
    EXPECT_EQ(GameSetting::CurUserData().Diamond, 4);
}

TEST_F(OrdersTest, TheTenthDeliveryBringsARequestFromTheNextCompanion)
{
    // Each row gives the state before one delivery, then the expected companion and count. At
    // level 7 the tenth delivery sets the count back to 0, even with no companion to ask; at level
    // 6 it just goes on, from 20 to 21. With two companions 1003 is followed by 1002, so the turn
    // goes round. Closing the request accepts it as well as confirming does.
    const struct {
        int level, companions, delivered, lastRole;
        int role, count;
        const char* answer = "FavorForm/…/ConfirmBtn";
    } cases[] = {
        {6, 1, 20, 0, 0, 21},
        {7, 1, 8, 0, 0, 9},
        {7, 0, 9, 0, 0, 0},
        {7, 1, 9, 0, 1002, 0},
        {7, 2, 9, 0, 1003, 0, "FavorForm/…/CloseBtn"},
        {7, 2, 9, 1003, 1002, 0},
    };
    for (const auto& given : cases) {
        // The row's index, to tell which case failed.
        SCOPED_TRACE(&given - cases);
        player.Level = given.level;
        GivenCompanions(given.companions);
        GivenOrders({.AllTasks = {{2}}, .TaskDoneNum = given.delivered, .DailyRole = given.lastRole});
        Open({{0, 0, Stone}, {0, 1, Seed + 4}});
        Click(Deliver);
        game->Wait(1.5);
        EXPECT_EQ(Orders().DailyRole, given.role);
        EXPECT_EQ(Orders().TaskDoneNum, given.count);
        ASSERT_EQ(IsOpen("FavorForm"), given.role != 0);
        if (given.role != 0)
            Click(given.answer);
        // The Seed + 4 on the board is what the daily order asks for, so its card can be delivered
        // as soon as it appears.
        EXPECT_EQ(game->CanClick(DeliverDaily), given.role != 0);
    }
}

TEST_F(OrdersTest, ADailyOrderExpiresWithItsMarks)
{
    OpenWithDaily();
    EXPECT_TRUE(Wears({0, 0}, "Mark_Daily"));
    // Exactly the time the order had left.
    game->Away(3600);
    game->Wait(0.6);
    EXPECT_EQ(Orders().DailyTask.Id, 0);
    // Only the card of main order 3 remains.
    EXPECT_EQ(CardCount(), 1);
    EXPECT_FALSE(Wears({0, 0}, "Mark_Daily"));
}

TEST_F(OrdersTest, ADailyOrderPaysOnceHoweverItsThanksEnd)
{
    // Four ways for the thanks to end. The last waits six seconds, so that the delivery is saved
    // before the crash.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"claimed", [&] { Click("FavorForm/…/ClaimBtn"); }},
        {"closed", [&] { Click("FavorForm/…/CloseBtn"); }},
        {"quit", [&] { Relaunch(); }},
        {"killed", [&] { game->Wait(6), CrashAndRelaunch(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        OpenWithDaily();
        Click(DeliverDaily);
        // The pay is held back until the thanks end, so a quit at this point must not lose it.
        EXPECT_EQ(Gold(), 0);
        end();
        game->Wait(2);
        EXPECT_FALSE(IsOpen("FavorForm"));
        // The second Seed + 4 is still on the board and must not bring the card back.
        EXPECT_FALSE(game->CanClick(DeliverDaily));
        EXPECT_EQ(Gold(), DailyGold);

        // A payment still noted as owed would be made again at this launch.
        Relaunch();
        EXPECT_EQ(Gold(), DailyGold);
        EXPECT_THAT(GameSetting::CurRoleData().Xps, ElementsAre(DailyFavor));
        EXPECT_EQ(Orders().DailyTask.Id, 0);
    }
}

TEST_F(OrdersTest, ADayHasFiveTreasureOrdersOfRisingLevels)
{
    player.Level = 4;
    GivenTable<DRTaskTreasure>({{1, 100, Seed, 1}, {2, 100, Seed, 1}});
    GivenOrders({.AllTasks = {{3}}});
    // The needs rise as Seed, Seed + 1, Seed + 1, Seed + 2, Seed + 3. The pieces lie in that
    // order, so delivery n empties column n. The sixth piece shows that no sixth order comes.
    Open({{0, 0, Seed}, {0, 1, Seed + 1}, {0, 2, Seed + 1}, {0, 3, Seed + 2}, {0, 4, Seed + 3}, {0, 5, Seed + 3}});
    for (int delivered = 0; delivered < 5; ++delivered) {
        Click(DeliverTreasure);
        EXPECT_EQ(ItemAt({0, delivered}), 0);
        WaitUntil([] { return IsOpen("GetShovelForm"); });
        game->Wait(2);
        Click("GetShovelForm/…/CloseBtn");
        WaitUntil([] { return !IsOpen("GetShovelForm"); });
    }
    EXPECT_EQ(GameSetting::CurSignLotteryData().TreasureKeyNum, 5);
    EXPECT_EQ(CardCount(), 1);

    // A restart on the same day must not start the five again.
    Relaunch();
    EnterBoard();
    EXPECT_EQ(CardCount(), 1);

    Relaunch(24 * 3600);
    EnterBoard();
    EXPECT_EQ(CardCount(), 2);
    // The new day begins at the lowest level.
    EXPECT_TRUE(GameMain::BoardMain().IsTreasureTaskNeed(Seed));
}

TEST_F(OrdersTest, YesterdaysTreasureOrderDeliveredAfterMidnightIsTheFirstOfTheNewDay)
{
    player.Level = 4;
    GivenTable<DRTaskTreasure>({{1, 100, Seed, 1}, {2, 100, Seed, 1}});
    // Three were delivered, so the running order is the fourth and asks for Seed + 2.
    GivenOrders({.AllTasks = {{3}}, .TreasureNum = 3, .TreasureTask = {1, options.start.ToSeconds()}});
    Open({{0, 0, Seed + 2}, {0, 1, Seed + 1}});
    // Moves to the next midnight: a start 72000 seconds into the day is shifted by 14400.
    game->ShiftClock(SecondsPerDay - options.start.ToSeconds() % SecondsPerDay);
    game->Wait(1);
    Click(DeliverTreasure);
    EXPECT_EQ(ItemAt({0, 0}), 0);
    game->Wait(1);
    // The count starts again with this delivery, so it is 1 and not 4, and the next order is the
    // day's second, which asks for Seed + 1.
    EXPECT_EQ(Orders().TreasureNum, 1);
    EXPECT_TRUE(GameMain::BoardMain().IsTreasureTaskNeed(Seed + 1)) << "four more are owed today";
}

TEST_F(OrdersTest, AnActivityOrderAddsUpItsRows)
{
    GivenRows<DRTaskActivity>({{9001, 99, Seed, 2, 10}, {9002, 99, Stone, 3, 20}, {9003, 99, Stone, 9, 1}});
    Launch();
    // There is no row 404, and it is skipped. The score is 10 + 20 = 30.
    const TaskActivity order({{9001, 404, 9002}});
    EXPECT_THAT(order.Needs(), ElementsAre(ItemCount{Seed, 1}, ItemCount{Stone, 1}));
    EXPECT_EQ(order.Score(), 30);
    EXPECT_EQ(order.RewardItem(), 70003);
    EXPECT_EQ(TaskActivity({{9002, 9003}}).RewardItem(), 70004);
}

} // namespace
} // namespace Lumbrook
