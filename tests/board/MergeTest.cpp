/*
 * Plays merges by dragging pieces in a running game, then reads the cells, sprites and sounds.
 * Open lays out the pieces a test names, and Settle lets the slides come to rest. What is checked
 * before Settle is therefore a slide still under way, and what is checked after it is the final
 * board.
 */
#include "framework/GameMain.h"
#include "support/BoardTest.h"

#include <set>

namespace Lumbrook {
namespace {

using enum CheckerType;
using Merging = BoardTest;

TEST_F(Merging, PiecesMoveSwapAndMerge)
{
    Open({{4, 2, Seed + 1}, {4, 3, Seed + 1}, {5, 5, Stone}});
    Drag({4, 2}, {2, 2});
    // Different pieces swap. The dragged one is let go over its new cell and has no way left to
    // travel, while the Stone has to slide over to (2, 2).
    Drag({2, 2}, {5, 5});
    EXPECT_EQ(ItemAt({2, 2}), Stone);
    EXPECT_TRUE(ViewAt({2, 2}).IsMoving());
    EXPECT_FALSE(ViewAt({5, 5}).IsMoving());

    Drag({5, 5}, {4, 3});
    Settle();
    EXPECT_EQ(ItemAt({4, 3}), Seed + 2);
    EXPECT_EQ(PieceCount(), 2);
    EXPECT_FALSE(GameMain::Board().HasItem(Seed + 1));
    EXPECT_TRUE(Heard("Merge_2"));
    EXPECT_TRUE(Wears({4, 3}, "Mark_Order"));
    EXPECT_FALSE(Wears({2, 2}, "Mark_Order"));
}

TEST_F(Merging, ARefusedPieceSlidesBackInSilence)
{
    Open({{4, 3, Stone}, {0, 0, 0, Locked}, {0, 1, Seed, PaperBox}, {0, 2, Seed, SpiderNet}, {0, 3, Stone}});
    // The targets are a locked cell, a boxed piece, a netted piece, another Stone, and a bare
    // screen point instead of a cell. Two Stones are alike, yet they neither merge nor swap.
    const Vec2 targets[] = {Driver::PixelOfCell({0, 0}),
                            Driver::PixelOfCell({0, 1}),
                            Driver::PixelOfCell({0, 2}),
                            Driver::PixelOfCell({0, 3}),
                            {2, 500}};
    for (const Vec2 target : targets) {
        game->Swipe(Driver::PixelOfCell({4, 3}), target);
        // This holds in each round only because the piece has kept its cell after the round
        // before.
        EXPECT_TRUE(ViewAt({4, 3}).IsMoving());
        Settle();
    }
    // Netted and boxed pieces cannot be picked up either, so (2, 2) stays empty.
    Drag({0, 2}, {2, 2});
    Drag({0, 1}, {2, 2});
    EXPECT_EQ(ItemAt({2, 2}), 0);
    EXPECT_FALSE(Heard("ChangeItem"));
}

TEST_F(Merging, FreeingANettedPieceTurnsTheBoxesBesideItIntoNets)
{
    Open({{4, 2, Seed},
          {4, 3, Seed, SpiderNet},
          {4, 4, Seed + 2, PaperBox},
          {4, 5, Seed, PaperBox},
          {5, 5, Seed, PaperBox}});
    EXPECT_FALSE(Wears({4, 4}, "item_1203"));
    // Merging onto the netted Seed frees it. The box at (4, 4) touches that cell and becomes a
    // net; the one at (4, 5) is two columns away and stays shut.
    Drag({4, 2}, {4, 3});
    Settle();
    EXPECT_TRUE(TileAt({4, 3}).TileData->CanMove());
    EXPECT_TRUE(Wears({4, 4}, "item_1203") && Wears({4, 4}, "Cover_Net"));
    // A piece under a net shows its picture but does not count as owned: HasItem skips it and it
    // gets no order mark.
    EXPECT_FALSE(Wears({4, 4}, "Cover_Paper") || Wears({4, 4}, "Mark_Order") || GameMain::Board().HasItem(Seed + 2));
    EXPECT_TRUE(TileAt({4, 5}).PaperBox());

    // Freeing (4, 4) passes the change on to (4, 5). The box at (5, 5) is only diagonal to the
    // freed cell and keeps its cover.
    GameMain::Board().UnlockSpider(ViewAt({4, 4}));
    Settle();
    EXPECT_TRUE(GameMain::Board().HasItem(Seed + 2) && Wears({4, 4}, "Mark_Order"));
    EXPECT_FALSE(Wears({4, 4}, "Cover_Net"));
    EXPECT_TRUE(TileAt({4, 5}).SpiderNet());
    EXPECT_TRUE(TileAt({5, 5}).PaperBox());
}

TEST_F(Merging, HighResultsBringExperienceAndThenACopyInABubble)
{
    constexpr int Exp = GameConstant::ExpDrop;
    Open({{0, 0, Seed + 2},
          {0, 3, Seed + 2},
          {2, 0, Seed + 3},
          {2, 3, Seed + 3},
          {4, 0, Seed + 5},
          {4, 3, Seed + 5},
          {6, 0, Exp + 3},
          {6, 3, Exp + 3}});
    // The results are Seed + 3, Seed + 4, Seed + 6 and Exp + 4. Only the second and third bring an
    // experience piece, and only the third a bubble.
    for (const int row : {0, 2, 4, 6})
        Drag({row, 0}, {row, 3});
    Settle();
    EXPECT_EQ(ItemAt({2, 2}), Exp);
    EXPECT_EQ(ItemAt({4, 2}), Exp);
    // Around (4, 3) the left cell is handed out first, to the experience piece, so the bubble gets
    // the right one.
    EXPECT_EQ(ItemAt({4, 4}), Seed + 6);
    EXPECT_TRUE(Wears({4, 4}, "Cover_Bubble"));
    // Four results, two experience pieces and one bubble.
    EXPECT_EQ(PieceCount(), 7);
}

TEST_F(Merging, TheLastEmptyCellGoesToTheExperiencePiece)
{
    // Stone fills all the other cells, so the merge opens just one, (0, 0), and there is no place
    // for a bubble after the experience piece.
    Open({{0, 0, Seed + 5}, {8, 6, Seed + 5}}, Stone);
    Drag({0, 0}, {8, 6});
    Settle();
    EXPECT_EQ(ItemAt({0, 0}), GameConstant::ExpDrop);
    EXPECT_FALSE(Heard("NewBubble"));
}

TEST_F(Merging, EverySeventyFifthMergeOffersEnergy)
{
    Open({});
    BoardManager& board = GameMain::Board();
    // Goes one past 75, to show that the offer does not repeat on the next merge.
    for (int merge = 1; merge <= 76; ++merge) {
        // The two Seeds take the first empty cells, (0, 0) and (0, 1), which is why the board has
        // to be cleared at the end of each round.
        board.BagToBoard({.ItemId = Seed, .Drop_Num = {}});
        board.BagToBoard({.ItemId = Seed, .Drop_Num = {}});
        Drag({0, 0}, {0, 1});
        ASSERT_EQ(ItemAt({0, 0}), merge == 75 ? GameConstant::BubbleFixDrop : 0) << merge;
        if (merge == 75)
            board.RemoveTile(ViewAt({0, 0}), false);
        board.RemoveTile(Seed + 1);
    }
}

// Starts each test just after a merge: Seed + 6 lies at Result and its bubbled copy at Offer.
struct Bubbles : BoardTest {
    static constexpr BoardCell Offer{4, 4};
    static constexpr BoardCell Result{4, 3};

    Bubbles()
    {
        Open({{4, 0, Seed + 5}, {4, 3, Seed + 5}});
        Drag({4, 0}, Result);
        Settle();
    }
};

TEST_F(Bubbles, AreNotThePlayersUntilBroken)
{
    // The same item on both cells would merge if the bubble were already the player's.
    Drag(Offer, Result);
    Settle();
    EXPECT_EQ(ItemAt(Result), Seed + 6);
    EXPECT_EQ(GameMain::Board().CountItem(Seed + 6), 1);

    GameMain::Board().BreakBubble(Offer.row, Offer.col);
    // The second call finds no bubble and must change nothing. The 100 seconds then outlast a
    // bubble's life, so a broken one must have stopped its countdown.
    GameMain::Board().BreakBubble(Offer.row, Offer.col);
    game->Away(100);
    EXPECT_EQ(GameMain::Board().CountItem(Seed + 6), 2);
    Drag(Offer, Result);
    EXPECT_EQ(ItemAt(Result), Seed + 7);
}

TEST_F(Bubbles, TimeOutIntoGoldEvenInThePlayersHand)
{
    game->Wait(58);
    // The bubble is in the hand when its time runs out, two seconds later.
    Hold(Offer, {0, 0});
    EXPECT_TRUE(ViewAt(Offer).Bubble());
    game->Wait(2);
    game->Move(0, Driver::PixelOfCell(Offer));
    game->Up(0);
    Settle();
    EXPECT_EQ(ItemAt(Offer), GameConstant::BubbleBreakDrop);
    // Letting go over the starting cell would otherwise count as a tap and select what lies there
    // now.
    EXPECT_FALSE(GameMain::Board().IsSelect(Offer.row, Offer.col));
    EXPECT_TRUE(Heard("BubbleAutoFade"));
}

TEST_F(Bubbles, AreNotSaved)
{
    Leave();
    EnterBoard();
    EXPECT_EQ(ItemAt(Offer), 0);
    // The merged piece and its experience piece stay; only the bubble is gone.
    EXPECT_EQ(PieceCount(), 2);
}

TEST_F(Merging, TheHintPulsesOnePairThatThePlayerCanMerge)
{
    Open({{8, 6, Seed, SpiderNet},
          {8, 5, Seed, SpiderNet},
          {7, 0, Seed, PaperBox},
          {5, 0, Stone},
          {5, 1, Stone},
          {2, 2, Seed}});
    // Collects the cells whose sprite is not at its normal size, as row * 10 + column, so (8, 6)
    // becomes 86. It looks at three frames, because a pulse can pass through the normal size in
    // one of them.
    const auto pulsing = [&] {
        game->Wait(1.1);
        std::set<int> cells;
        for (int frame = 0; frame < 3; ++frame, game->Frame())
            for (const BoardTile& tile : GameMain::Board().Grid().Tiles())
                if (const TileEntity* view = BoardManager::ViewOf(tile))
                    if (view->Root().Get("spriteRenderer").scale != Vec2{1})
                        cells.insert(tile.Row * 10 + tile.Col);
        return cells;
    };
    // The two netted Seeds cannot be merged with each other, as neither can be dragged. The free
    // Seed has to be one half of the pair.
    EXPECT_THAT(pulsing(), testing::ElementsAre(22, 86));
    Drag({2, 2}, {8, 5});
    // What is left has no partner: one Seed + 1, a netted and a boxed Seed, and Stones that do not
    // merge.
    EXPECT_THAT(pulsing(), testing::IsEmpty());
}

} // namespace
} // namespace Lumbrook
