/*
 * Taps the pieces that make other pieces and follows their stock, their rests and the energy they
 * cost. Time passes in three ways, which have to agree: Wait plays on, Away leaves the game in the
 * background, and Relaunch closes it. The piece under test mostly lies at Middle, with the other
 * cells either free or filled with Stone to control the room. A producer starts with its stock
 * ready, and its rest begins when that is used up.
 */
#include "board/views/TileChestEntity.h"
#include "board/views/TileResBoxEntity.h"
#include "board/views/TileSpecialEntity.h"
#include "framework/GameMain.h"
#include "meta/economy/MainUseDataManager.h"
#include "support/BoardTest.h"

namespace Lumbrook {
namespace {

using enum CheckerType;

struct Producers : BoardTest {
    static constexpr BoardCell Middle{4, 3};

    static int Energy() { return GameSetting::CurUserData().Energy; }
    static int Count(int item) { return GameMain::Board().CountItem(item); }
    // Looked up afresh by each call, because a relaunch builds new views.
    static TileTimedEntity& Timed() { return ViewAt<TileTimedEntity>(Middle); }

    void Taps(int count)
    {
        while (count-- > 0)
            Tap(Middle);
    }
};

TEST_F(Producers, AGeneratorHandsOutItsBagForEnergyAndThenRests)
{
    Open({{4, 3, Shed}});
    EXPECT_TRUE(Wears(Middle, "Fx_Dot"));
    // One tap more than the stock of three. The fourth must cost nothing, so the energy goes from
    // 50 to 47.
    Taps(4);
    Settle();
    EXPECT_EQ(Count(Seed), 2);
    EXPECT_EQ(Count(Stone), 1);
    // Drops take the nearest free cells: left, right, then below.
    EXPECT_TRUE(ItemAt({4, 2}) && ItemAt({4, 4}) && ItemAt({5, 3}));
    EXPECT_EQ(Energy(), 47);
    EXPECT_TRUE(Wears(Middle, "Timer_Fill"));
    EXPECT_FALSE(Wears(Middle, "Fx_Dot"));
}

TEST_F(Producers, NothingIsSpentWithoutRoomOrEnergy)
{
    player.Energy = 1;
    Open({{4, 3, Shed}}, Stone);
    Tap(Middle);
    EXPECT_EQ(Energy(), 1);
    // Opens two cells while there is energy for one drop, so the second tap must leave both stock
    // and board alone.
    GameMain::Board().RemoveTile(Stone);
    GameMain::Board().RemoveTile(Stone);
    Taps(2);
    EXPECT_EQ(StockAt(Middle), 2);
    EXPECT_EQ(ItemAt({0, 0}), 0);
}

TEST_F(Producers, AGeneratorKeepsTheSameTimeInPlayInTheBackgroundAndClosed)
{
    Open({{4, 3, Shed}});
    const std::function<void(int)> waysToWait[] = {
        [&](int seconds) { game->Wait(seconds); },
        [&](int seconds) { game->Away(seconds); },
        [&](int seconds) {
            Relaunch(seconds);
            EnterBoard();
        },
    };
    for (const auto& wait : waysToWait) {
        // Empties whatever the round before left, so each way of waiting starts with a fresh rest.
        Taps(StockAt(Middle));
        const int rest = Timed().CurColdTime();
        // Stops 20 seconds short of the end, where nothing may be ready yet.
        wait(rest - 20);
        EXPECT_EQ(StockAt(Middle), 0);
        wait(Timed().CurColdTime() + 150);
        // The rest brings three, and the 150 seconds after it two more. Part of a unit is then
        // left over; with the next 35 seconds it makes a third, so it must not be lost.
        EXPECT_EQ(StockAt(Middle), 3 + 2);
        game->Wait(35);
        EXPECT_EQ(StockAt(Middle), 6);
        wait(300);
        // Five minutes would give more, but the stock stops at 10.
        EXPECT_EQ(StockAt(Middle), 10);
    }
}

TEST_F(Producers, TheRestIsShortenedByTheUnfinishedUnitAndPricedByWhatIsLeft)
{
    Open({{4, 3, Shed}});
    // The 40 seconds already run towards the next unit are taken off the rest, which leaves 140.
    game->Away(40);
    Taps(3);
    EXPECT_NEAR(Timed().CurColdTime(), 140, 2);
    for (const auto& [left, price] : {std::pair{90, 5}, {89, 4}, {10, 1}}) {
        // Jumps to the moment when the given number of seconds is left. The price drops from 5 to
        // 4 between 90 and 89, and is still 1 at 10.
        game->Away(Timed().CurColdTime() - left);
        EXPECT_EQ(Timed().SpeedPrice(), price) << left;
    }
    Timed().SpeedUp();
    // The second call has no rest to end and must not add another load.
    Timed().SpeedUp();
    game->Wait(30);
    EXPECT_EQ(StockAt(Middle), 3);
    EXPECT_FALSE(Wears(Middle, "Timer_Fill"));
}

TEST_F(Producers, AClockSetBackTakesNoStockAndRaisesNoPrice)
{
    Open({{4, 3, Shed}, {0, 0, Shed}});
    Taps(3);
    // Starts again with the clock a day earlier. Counted plainly, the time passed would be
    // negative: it would eat into the full stock at (0, 0) and add a day to the rest and its
    // price.
    Relaunch(-86400);
    EnterBoard();
    EXPECT_EQ(StockAt({0, 0}), 3);
    EXPECT_EQ(Timed().SpeedPrice(), 10);
}

TEST_F(Producers, MergedGeneratorsPoolTheirStockUpToTheLimit)
{
    Open({{4, 3, Shed}, {0, 0, Shed}, {8, 0, Shed}, {8, 6, Shed}});
    Taps(3);
    Drag({0, 0}, Middle);
    Drag({8, 0}, {8, 6});
    // Nothing from the emptied one, 3 from the other, and 4 that the merge adds. Two full ones
    // would give 3 + 3 + 4 = 10, which is cut to 8.
    EXPECT_EQ(StockAt(Middle), 0 + 3 + 4);
    EXPECT_EQ(StockAt({8, 6}), 8);
}

TEST_F(Producers, AHiveFillsWhateverRoomOpensBesideItForNothing)
{
    // Item 0 keeps a cell open among the Stones. (3, 4) touches the Hive at a corner, (0, 0) lies
    // far off, and (8, 1) is beside a Hive that does nothing while netted.
    Open({{4, 3, Hive}, {3, 4, 0}, {0, 0, 0}, {8, 0, Hive, SpiderNet}, {8, 1, 0}}, Stone);
    game->Wait(1);
    EXPECT_EQ(ItemAt({3, 4}), Seed);
    EXPECT_EQ(Count(Seed), 1);
    // Moving the Stone away opens a cell beside the Hive, which fills it from its stock.
    Drag({4, 2}, {0, 0});
    Settle();
    EXPECT_EQ(ItemAt({4, 2}), Seed);
    EXPECT_EQ(StockAt(Middle), 1);

    GameMain::Board().UnlockSpider(ViewAt({8, 0}));
    game->Wait(1.1);
    EXPECT_EQ(ItemAt({8, 1}), Seed);
    EXPECT_EQ(Energy(), 50);
}

TEST_F(Producers, WhatIsUsedUpStillGivesItsLastDrop)
{
    Open({{0, 3, Hamper}, {2, 3, Pumpkin}, {4, 3, Parcel}});
    Tap({0, 3});
    Tap({2, 3});
    Taps(3);
    Settle();
    EXPECT_EQ(Count(Seed), 4);
    EXPECT_EQ(ItemAt({2, 3}), Stone);
    // Four Seeds and the Stone that the Pumpkin turned into. The Hamper and the Parcel are gone.
    EXPECT_EQ(PieceCount(), 5);
    EXPECT_EQ(Energy(), 48);
}

TEST_F(Producers, AChestOpensOnlyAfterItsWaitWhichOutlastsARestart)
{
    Open({{4, 3, SlowChest}, {0, 0, Parcel, PaperBox}});
    EXPECT_FALSE(Wears({0, 0}, "Fx_Dot"));
    // More than the wait takes, but it has not been started, so this time must not count.
    game->Away(4000);
    Tap(Middle);
    ViewAt<TileChestEntity>(Middle).OpenChest();
    // Only ten seconds short of half an hour, and the chest must still be shut.
    Relaunch(1790);
    EnterBoard();
    Tap(Middle);
    EXPECT_EQ(Count(Seed), 0);
    EXPECT_EQ(Timed().SpeedPrice(), 10);

    Timed().SpeedUp();
    // Leaves straight after the purchase, which has to be saved with the chest.
    Leave();
    EnterBoard();
    const int energy = Energy();
    Taps(2);
    EXPECT_EQ(Count(Seed), 2);
    EXPECT_EQ(ItemAt(Middle), 0);
    EXPECT_EQ(Energy(), energy - 2);
}

TEST_F(Producers, ASpecialBoxEatsItsNeedsProducesAndBecomesTheNextBox)
{
    Open({{4, 3, Well}, {0, 0, Seed}, {0, 1, Seed}, {0, 2, Seed}, {0, 3, Stone}, {8, 0, Well, SpiderNet}});
    // The netted Well must refuse the Seed, which goes back to (0, 0) and is used for the next
    // drag.
    Drag({0, 0}, {8, 0});
    Settle();
    Drag({0, 0}, Middle);
    Relaunch();
    EnterBoard();
    // One of three needs is met: the Well wants two Seeds and one Stone.
    EXPECT_FLOAT_EQ(ViewAt(Middle).Root().Get<SpriteRenderer>("fillSprite").fillAmount, 1.f / 3);

    constexpr BoardCell Swapped{0, 2};
    Drag({0, 1}, Middle);
    // The third Seed is not needed, so it swaps places with the Well instead of being eaten.
    Drag(Swapped, Middle);
    Settle();
    ASSERT_EQ(ItemAt(Swapped), Well) << "it has had enough seeds";
    Drag({0, 3}, Swapped);
    Tap(Swapped);
    Relaunch();
    EnterBoard();
    EXPECT_TRUE(Wears(Swapped, "item_1203"));
    Tap(Swapped);
    Tap(Swapped);
    EXPECT_EQ(Count(Coins), 2);
    // The netted Well at (8, 0) is still there, but covered pieces are not counted.
    EXPECT_EQ(Count(Well), 0);
    EXPECT_EQ(Count(Well + 1), 1);
    EXPECT_TRUE(Wears(Swapped, "item_1202") && Wears(Swapped, "Progress_Track"));
}

TEST_F(Producers, ARewardPaysOnTheSecondTap)
{
    constexpr int InfiniteEnergy = 25001;
    Open({{4, 3, Coins}, {0, 0, InfiniteEnergy}});
    Tap(Middle);
    Tap({0, 0});
    // The tap on the other piece took the selection away, so this one only selects again.
    Tap(Middle);
    EXPECT_EQ(GameSetting::CurUserData().Gold, 0);
    // Middle is already selected, so the first tap pays and the second falls on an empty cell.
    Taps(2);
    EXPECT_EQ(GameSetting::CurUserData().Gold, 7);
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_TRUE(GameMain::MainUseDataManager().HasInfiniteEnergy());
    EXPECT_EQ(PieceCount(), 0);
}

} // namespace
} // namespace Lumbrook
