/*
 * Follows a board from its first layout through leaving, quitting and crashing to the next time it
 * is entered. Given writes saved data and has to come before the launch that reads it; EnterBoard
 * then has to come before any cell is read. A crash keeps only what was already saved, so the
 * tests wait a few seconds before they cause one. The last test loads whole saves from disk and
 * compares their cells with the board.
 */
#include "board/BoardMainManager.h"
#include "data/ResManager.h"
#include "engine/runtime/SceneService.h"
#include "engine/scene/Stage.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "meta/economy/GameManager.h"
#include "meta/events/ActivityManager.h"
#include "meta/events/BranchManager.h"
#include "support/BoardTest.h"
#include "support/Faults.h"

#include <nlohmann/json.hpp>

namespace Lumbrook {
namespace {

using Opening = BoardTest;

TEST_F(Opening, EachModeStartsFromItsOwnLayoutOnItsOwnGround)
{
    // How to enter, the layout asset, part of the ground's texture name, and the expected mode.
    const std::tuple<std::function<void()>, const char*, const char*, GameMode> modes[] = {
        {[] { GameMain::BranchManager().CreateTaskBranch(BranchType::Sister); }, "BranchCheckerBoard_Sister",
         "UI_background2", GameMode::Branch},
        {[] { GameMain::ActivityManager().GoActivity(1); }, "ActivityBoard_1", "UI_background3", GameMode::Activity},
        {[&] { game->Click("MainForm/…/StartBtn"); }, "CheckerBoard", "Board_Meadow", GameMode::Normal},
    };
    // Launches without Open, so that each board is dealt from its asset and not from pieces laid
    // out by the test.
    Given("UserData", player);
    Launch();
    for (const auto& [enter, layout, ground, mode] : modes) {
        SCOPED_TRACE(layout);
        enter();
        WaitForScene();
        Settle();
        // The layout is a flat list, row by row. With seven columns, index 8 is row 1, column 1.
        for (int index = 0; const CheckerObjectAttr& cell : GameMain::Res().GetCheckerAsset(layout).Checkers) {
            EXPECT_EQ(ItemAt({index / Board::Col, index % Board::Col}), cell.ItemId);
            ++index;
        }
        EXPECT_THAT(Game::Scene().Get<SpriteRenderer>("Land").sprite->texture->file, testing::HasSubstr(ground));
        EXPECT_EQ(Game::Scene().Get("TouchController/Bag").Active(), mode == GameMode::Normal);
        EXPECT_EQ(GameMain::GameManager().CurEnterMode(), mode);
        Leave();
        // Leaving has to put the mode back, or the next board would start under the old one.
        EXPECT_EQ(GameMain::GameManager().CurEnterMode(), GameMode::Normal);
    }
}

TEST_F(Opening, CellsOutlastAQuitAndACrashAndAreNeverAlsoInTheBag)
{
    Open({{0, 0, Seed}, {0, 1, Seed}, {0, 2, Stone}});
    Drag({0, 0}, {0, 1});
    // Quits with the piece held over (5, 5). It must be saved at the cell it came from.
    Hold({0, 1}, {5, 5});
    Relaunch();
    EnterBoard();
    EXPECT_EQ(ItemAt({0, 1}), Seed + 1);

    Drag({0, 1}, {6, 6});
    game->Swipe(Driver::PixelOfCell({0, 2}), Driver::PixelOf(Game::Scene().Get("TouchController/Bag")));
    // Time for the move and the stowing to be saved. If only one of the two were, the Stone could
    // come back both on the board and in the bag, or in neither.
    game->Wait(5);
    CrashAndRelaunch();
    EnterBoard();
    EXPECT_EQ(ItemAt({6, 6}), Seed + 1);
    EXPECT_EQ(PieceCount(), 1);
    EXPECT_EQ(GameSetting::CurInventoryData().Items.size(), 1);
}

TEST_F(Opening, LeavingInTheMiddleOfADragAndASlideLeavesNothingBehind)
{
    Open({{4, 3, Shed}, {0, 0, Stone}, {8, 0, 0, CheckerType::Locked}});
    Tap({4, 3});
    Hold({0, 0}, {1, 1});
    // Three things are unfinished when the board is left: the Shed's drop is sliding, the Stone is
    // in the hand, and the Coins have just been placed.
    GameMain::Board().BagToBoard({.ItemId = Coins, .Drop_Num = {}});
    Leave();
    // The finger is lifted after its board has gone, and this must not reach the pieces that were
    // destroyed.
    game->Move(0, {100, 500});
    game->Up(0);
    EXPECT_THAT(The<Stage>().Layer("Board").Children(), testing::IsEmpty());

    EnterBoard();
    Settle();
    EXPECT_EQ(ItemAt({0, 0}), Stone);
    // The Shed, its drop, the Stone and the Coins.
    EXPECT_EQ(PieceCount(), 4);
}

TEST_F(Opening, TheRewardBarKeepsItsItemsUntilThereIsRoom)
{
    // Two items wait in the bar, but (7, 6) is the only free cell. The first call places the Coins
    // there; the second finds no room and must leave the Seed in the bar.
    Given("CheckerNeedData", CheckerNeedData{.BottomItemIds = {Coins, Seed}});
    Open({{7, 6, 0}}, Stone);
    GameMain::Board().RemoveRewardItem({0, 5, 0});
    GameMain::Board().RemoveRewardItem({0, 5, 0});
    Settle();
    EXPECT_EQ(ItemAt({7, 6}), Coins);
    EXPECT_THAT(GameMain::Board().RewardItems(), testing::ElementsAre(Seed));
    EXPECT_TRUE(Shows(Localize("No Space!")));
}

TEST_F(Opening, ABoardThatWasEmptiedStaysEmptyAndOnlyOneNeverSetUpIsDealt)
{
    Open({{0, 0, Coins}, {8, 0, 0, CheckerType::Locked}});
    // The first tap selects the Coins and the second cashes them in, which empties the board.
    Tap({0, 0});
    Tap({0, 0});
    GameMain::Board().UnlockTile();
    game->Wait(5);
    CrashAndRelaunch();
    EnterBoard();
    // No pieces is a valid state for a board that was set up, so it must not be dealt again.
    EXPECT_EQ(PieceCount(), 0);
    EXPECT_FALSE(TileAt({8, 0}).Locked) << "a bought cell was locked again";

    // A save from before boards were marked as set up.
    Given("CheckerItemData", R"({"Items": []})");
    Launch();
    EnterBoard();
    const auto& layout = GameMain::Res().GetCheckerAsset("CheckerBoard").Checkers;
    // The old save has no pieces and no mark, so the full layout is dealt. Cells with item 0 hold
    // nothing and are not counted.
    EXPECT_EQ(PieceCount(), std::ranges::count_if(layout, [](const CheckerObjectAttr& cell) { return cell.ItemId; }));
}

TEST_F(Opening, ABoardSceneThatWillNotLoadEndsTheRun)
{
    GivenAsset("GameMain/Scenes/Game.xml", "<node layer='Board'><nonsense/></node>");
    Launch();
    // The error has to name the scene file, so that the broken asset can be found.
    EXPECT_THAT(ErrorOf([&] { EnterBoard(); }), testing::HasSubstr("Game.xml"));
}

// The parameter is the name of a save file without its extension.
struct OldSave : GameTest, testing::WithParamInterface<const char*> { };

TEST_P(OldSave, LoadsItsBoardAsItWasSaved)
{
    const std::string save = ReadFile(fmt::format("{}/{}.json", LUMBROOK_SAVES, GetParam()));
    folder.Write("settings.json", save);
    GivenNewPlayer();
    Launch();
    const auto text = nlohmann::json::parse(save)["CheckerItemData"].get<std::string>();
    // Makes sure the save really lacks the mark; with it, the test would no longer cover the old
    // form.
    ASSERT_THAT(text, testing::Not(testing::HasSubstr("Dealt")));
    // Keeps cells with an item and locked cells. Empty open cells are dropped, so it does not
    // matter whether either side lists them, but the order of the rest does.
    const auto cells = [](const std::vector<CheckerItemAttr>& entries) {
        std::vector<std::tuple<int, int, int, CheckerType>> laid;
        for (const CheckerItemAttr& entry : entries)
            if (entry.ItemId != 0 || entry.CheckerType == CheckerType::Locked)
                laid.emplace_back(entry.Row, entry.Col, entry.ItemId, entry.CheckerType);
        return laid;
    };
    const auto saved = cells(FromJson<CheckerItemData>(text).Items);
    // Two empty lists would be equal and prove nothing.
    ASSERT_GT(saved.size(), 0);
    // Past whatever pops up at the start, one after another.
    game->Wait(1);
    // Closes the top form as soon as its button can be clicked, until one form is left. It gives
    // up after 20 rounds of half a second, so a form that cannot be closed does not hang the test.
    for (int waits = 0; waits < 20 && Driver::Forms().size() > 1; ++waits, game->Wait(0.5))
        if (const std::string close = Driver::Forms().back() + "/…/CloseBtn"; game->CanClick(close))
            game->Click(close);
    EnterBoard();
    EXPECT_EQ(cells(GameMain::Board().Grid().SavedEntries()), saved);
}

INSTANTIATE_TEST_SUITE_P(, OldSave, testing::Values("midway", "finished"), [](const auto& info) { return info.param; });

} // namespace
} // namespace Lumbrook
