/*
 * Feeds pointer events to the board and checks whether they end as a drag, a swap, a tap, a
 * stowing or nothing. Hold leaves finger 0 down, so the test has to lift or cancel it. Many checks
 * turn on side effects: a drag taken for a tap would use a generator's stock or energy. The last
 * test runs the lesson, where only the gesture it asks for may change the board.
 */
#include "drive/Guide.h"
#include "engine/runtime/SceneService.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "meta/economy/GameManager.h"
#include "meta/guide/GuideManager.h"
#include "support/BoardTest.h"

namespace Lumbrook {
namespace {

struct Fingers : BoardTest {
    // Part of the board's scene, so it can be reached only while a board is open.
    static Node& Bag() { return Game::Scene().Get("TouchController/Bag"); }
    static std::string BagPicture() { return Bag().Get<SpriteRenderer>("BagSprite").sprite->name; }
    static const std::vector<CheckerItemAttr>& Stowed() { return GameSetting::CurInventoryData().Items; }

    void Stow(BoardCell cell) { game->Swipe(Driver::PixelOfCell(cell), Driver::PixelOf(Bag())); }
};

TEST_F(Fingers, TheDraggedPieceIsUnderThePointerAtOnceAndInFrontOnAnyScreen)
{
    // Has to be set before Open, which launches the game with these options.
    options.size = {540, 1260};
    Open({{0, 0, Seed}});
    EXPECT_NEAR(Driver::PixelOfCell({0, 0}).x, 63, 1) << "the board keeps its width";
    game->Down(0, Driver::PixelOfCell({0, 0}));
    game->Move(0, {301, 702});
    // No frame is waited for after the move, so the piece has to follow within the event itself.
    EXPECT_LT(glm::distance(Driver::PixelOf(ViewAt({0, 0}).Root()), {301, 702}), 0.01);
    EXPECT_EQ(ViewAt({0, 0}).Root().position.z, -5);
}

TEST_F(Fingers, ASecondFingerDoesNotDisturbADrag)
{
    Open({{4, 2, Seed}, {4, 4, Seed}, {0, 0, Shed}});
    Hold({4, 2}, {4, 4});
    // The second finger tries to drag the Shed. Lifting it must not drop the Seed that finger 0
    // holds.
    game->Down(1, Driver::PixelOfCell({0, 0}));
    game->Move(1, Driver::PixelOfCell({1, 1}));
    game->Up(1);
    EXPECT_EQ(ItemAt({4, 2}), Seed);
    game->Up(0);
    Settle();
    EXPECT_EQ(ItemAt({4, 4}), Seed + 1);
    // The merged piece and the Shed. A third would mean that the second finger counted as a tap.
    EXPECT_EQ(PieceCount(), 2);
}

TEST_F(Fingers, ComingBackToTheStartIsATapUnlessTheFingerWasCancelled)
{
    Open({{4, 3, Shed}});
    Hold({4, 3}, {1, 1});
    // A cancelled finger puts the piece back without a tap, so the stock of 3 is untouched.
    The<Touch>().Post({PointerInput::Kind::CancelAll});
    Settle();
    EXPECT_EQ(StockAt({4, 3}), 3);

    Hold({4, 3}, {1, 1});
    // The finger comes back nine pixels off the centre, which is still inside the cell.
    game->Move(0, Driver::PixelOfCell({4, 3}) + Vec2{9});
    game->Up(0);
    Settle();
    EXPECT_EQ(StockAt({4, 3}), 2);
    EXPECT_TRUE(GameMain::Board().IsSelect(4, 3));
}

TEST_F(Fingers, ASlidingPieceCannotBeDragged)
{
    Open({{4, 3, Hamper}});
    Tap({4, 3});
    // The drop is on its way to (4, 2). The cell already belongs to it, but it cannot be picked up
    // yet.
    Drag({4, 2}, {0, 0});
    Settle();
    EXPECT_EQ(ItemAt({4, 2}), Seed);
}

TEST_F(Fingers, AnOrderTakesTheOldestPieceEvenOutOfThePlayersHand)
{
    Open({{0, 0, Seed}, {0, 1, Seed}});
    // Moves the older Seed behind the other one, so that a search in the order of cells would take
    // the wrong piece.
    Drag({0, 0}, {5, 5});
    Hold({5, 5}, {0, 1});
    EXPECT_EQ(GameMain::Board().RemoveTile(Seed), Board::GetPosition(5, 5));
    // The finger is lifted with nothing in it any more, and must neither merge nor bring the piece
    // back.
    game->Up(0);
    Settle();
    EXPECT_EQ(ItemAt({0, 1}), Seed);
    EXPECT_EQ(PieceCount(), 1);
}

TEST_F(Fingers, APieceCanBeSwappedOrTakenBeforeItsViewExists)
{
    Open({{4, 3, Stone}});
    BoardManager& board = GameMain::Board();
    Hold({4, 3}, {0, 0});
    // The Seed goes to (0, 0) and the Coins to (0, 1). No frame runs until Settle, so the swap and
    // the removal both meet pieces without a view.
    board.BagToBoard({.ItemId = Seed, .Drop_Num = {}});
    board.BagToBoard({.ItemId = Coins, .Drop_Num = {}});
    board.DragEnd();
    board.RemoveTile(Coins);
    Settle();
    EXPECT_EQ(ItemAt({4, 3}), Seed);
    EXPECT_EQ(PieceCount(), 2);
}

TEST_F(Fingers, TheBagOpensUnderAPieceAndKeepsItWithItsStock)
{
    Open({{4, 3, Shed}, {0, 0, Stone}, {0, 1, Stone}, {0, 2, Stone}, {0, 3, Stone}, {0, 4, Stone}, {0, 5, Stone}});
    Tap({4, 3});
    game->Down(0, Driver::PixelOfCell({4, 3}));
    game->Move(0, Driver::PixelOf(Bag()));
    EXPECT_EQ(BagPicture(), "UI_Button_Pack_ON");
    // Lifting over the bag stows the piece and must not count as a click that opens it.
    game->Up(0);
    EXPECT_EQ(BagPicture(), "UI_Button_Pack_OFF");
    EXPECT_FALSE(IsOpen("InventoryForm"));

    for (int col = 0; col < 5; ++col)
        Stow({0, col});
    Settle();
    EXPECT_EQ(Stowed().size(), 5);
    // The Shed and four Stones fill the bag, so the fifth Stone is sent back.
    EXPECT_EQ(ItemAt({0, 4}), Stone);
    EXPECT_TRUE(Shows(Localize("No Space!")));

    ASSERT_TRUE(GameMain::Board().BagToBoard(Stowed().front()));
    // The Shed was stowed first and returns to the first free cell, with the two pieces of stock
    // it had after one tap.
    EXPECT_EQ(ItemAt({0, 0}), Shed);
    EXPECT_EQ(StockAt({0, 0}), 2);

    game->Tap(Driver::PixelOf(Bag()));
    game->Wait(0.5);
    EXPECT_EQ(std::ranges::count(Driver::Forms(), "InventoryForm"), 1);
}

TEST_F(Fingers, APieceThatIsStillSlidingToItsCellGoesIntoTheBagAsWell)
{
    struct Case {
        const char* slide;
        int first;
        std::function<void()> start;
    };
    // In both cases a Shed is sliding towards (0, 0) when it is grabbed. In the first it comes
    // from the bar into an empty cell; in the second the Stone is dragged onto it and sends it
    // there.
    for (const auto& [slide, first, start] : {
             Case{"from the reward bar", 0, [&] { Click("GameForm/…/MainTask/RewardView"); }},
             Case{"out of a swap", Stone,
                  [&] {
                      Drag({0, 0}, {0, 1});
                  }},
         }) {
        SCOPED_TRACE(slide);
        Given("CheckerNeedData", CheckerNeedData{.BottomItemIds = {Shed}});
        // Empties the bag, which would otherwise still hold the Shed of the case before.
        Given("InventoryItemData", InventoryData{});
        Open({{0, 0, first}, {0, 1, first ? Shed : Stone}});
        const int energy = GameMain::GameManager().Energy();
        start();
        // Once the slide is over, the swipe would test nothing special.
        ASSERT_TRUE(ViewAt({0, 0}).IsMoving());
        Stow({0, 0});
        Settle();
        EXPECT_EQ(ItemAt({0, 0}), 0);
        EXPECT_THAT(Stowed(), testing::ElementsAre(testing::Field(&CheckerItemAttr::ItemId, Shed)));
        EXPECT_EQ(GameMain::GameManager().Energy(), energy) << "it was taken for a tap";
    }
}

TEST_F(Fingers, ThereIsNoBagAtFirst)
{
    player.Level = 2;
    Open({{4, 3, Seed}});
    // Swipes to where the bag would be. The piece must not vanish into a bag that is not shown.
    Stow({4, 3});
    Settle();
    EXPECT_FALSE(Bag().Active());
    EXPECT_THAT(Stowed(), testing::IsEmpty());
}

TEST_F(Fingers, AnyLockedCellOffersTheFirstOne)
{
    Open({{0, 6, 0, CheckerType::Locked}, {8, 0, 0, CheckerType::Locked}});
    Tap({8, 0});
    game->Wait(0.5);
    EXPECT_TRUE(IsOpen("UnLockForm"));
    // Frees the first locked cell, (0, 6), although (8, 0) was tapped.
    GameMain::Board().UnlockTile();
    Relaunch();
    EnterBoard();
    EXPECT_TRUE(TileAt({0, 6}).IsEmpty());
    EXPECT_TRUE(TileAt({8, 0}).Locked);
    EXPECT_EQ(GameMain::Board().GetUnlockIndex(), 6);
}

TEST_F(Fingers, TheLessonAllowsOnlyWhatItPointsAt)
{
    const auto step = [] { return GameMain::GuideManager().CurStep(); };
    // Does what the pointing hand shows until the goal is reached. The step is read again after
    // each move, as the move itself may reach the goal; when there is no hand to follow, it just
    // waits.
    const auto followUntil = [&](NoviceGuideStep goal) {
        WaitUntil([&] { return step() == goal || (FollowHand(*game) && step() == goal); }, 120);
        WaitForScene();
    };
    GivenNewPlayer();
    Launch();
    followUntil(NoviceGuideStep::Merge1);
    // Compared as a whole afterwards, so a change in any cell would show.
    const auto before = GameMain::Board().Grid().SavedEntries();
    Drag({4, 2}, {3, 2});
    Settle();
    Drag({5, 2}, {3, 2});
    Tap({0, 0});
    Hold({4, 2}, {4, 3});
    // The last attempt is cancelled in mid-drag instead of being released, and that must not count
    // as done.
    The<Touch>().Post({PointerInput::Kind::CancelAll});
    Settle();
    EXPECT_EQ(GameMain::Board().Grid().SavedEntries(), before);
    EXPECT_FALSE(IsOpen("UnLockForm"));

    followUntil(NoviceGuideStep::Produce1);
    const int pieces = PieceCount();
    // Dragging the piece that the lesson wants tapped must not move it on; the tap below does, and
    // adds one piece.
    Drag({5, 4}, {3, 2});
    EXPECT_EQ(step(), NoviceGuideStep::Produce1);
    Tap({5, 4});
    Settle();
    EXPECT_EQ(step(), NoviceGuideStep::Produce2);
    EXPECT_EQ(PieceCount(), pieces + 1);
    followUntil(NoviceGuideStep::ClickGameTask);
}

} // namespace
} // namespace Lumbrook
