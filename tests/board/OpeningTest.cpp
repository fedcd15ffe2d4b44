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

namespace Lumbrook {
namespace {

using Opening = BoardTest;

TEST_F(Opening, EachModeStartsFromItsOwnLayoutOnItsOwnGround)
{
    const std::tuple<std::function<void()>, const char*, const char*, GameMode> modes[] = {
        {[] { GameMain::BranchManager().CreateTaskBranch(BranchType::Sister); }, "BranchCheckerBoard_Sister",
         "UI_background2", GameMode::Branch},
        {[] { GameMain::ActivityManager().GoActivity(1); }, "ActivityBoard_1", "UI_background3", GameMode::Activity},
        {[&] { game->Click("MainForm/…/StartBtn"); }, "CheckerBoard", "Board_Meadow", GameMode::Normal},
    };
    Given("UserData", player);
    Launch();
    for (const auto& [enter, layout, ground, mode] : modes) {
        SCOPED_TRACE(layout);
        enter();
        WaitForScene();
        Settle();
        for (int index = 0; const CheckerObjectAttr& cell : GameMain::Res().GetCheckerAsset(layout).Checkers) {
            EXPECT_EQ(ItemAt({index / Board::Col, index % Board::Col}), cell.ItemId);
            ++index;
        }
        EXPECT_THAT(Game::Scene().Get<SpriteRenderer>("Land").sprite->texture->file, testing::HasSubstr(ground));
        EXPECT_EQ(Game::Scene().Get("TouchController/Bag").Active(), mode == GameMode::Normal);
        EXPECT_EQ(GameMain::GameManager().CurEnterMode(), mode);
        Leave();
        EXPECT_EQ(GameMain::GameManager().CurEnterMode(), GameMode::Normal);
    }
}

TEST_F(Opening, CellsOutlastAQuitAndACrashAndAreNeverAlsoInTheBag)
{
    Open({{0, 0, Seed}, {0, 1, Seed}, {0, 2, Stone}});
    Drag({0, 0}, {0, 1});
    Hold({0, 1}, {5, 5});
    Relaunch();
    EnterBoard();
    EXPECT_EQ(ItemAt({0, 1}), Seed + 1);

    Drag({0, 1}, {6, 6});
    game->Swipe(Driver::PixelOfCell({0, 2}), Driver::PixelOf(Game::Scene().Get("TouchController/Bag")));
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
    GameMain::Board().BagToBoard({.ItemId = Coins, .Drop_Num = {}});
    Leave();
    game->Move(0, {100, 500});
    game->Up(0);
    EXPECT_THAT(The<Stage>().Layer("Board").Children(), testing::IsEmpty());

    EnterBoard();
    Settle();
    EXPECT_EQ(ItemAt({0, 0}), Stone);
    EXPECT_EQ(PieceCount(), 4);
}

TEST_F(Opening, TheRewardBarKeepsItsItemsUntilThereIsRoom)
{
    Given("CheckerNeedData", CheckerNeedData{.BottomItemIds = {Coins, Seed}});
    Open({{7, 6, 0}}, Stone);
    GameMain::Board().RemoveRewardItem({0, 5, 0});
    GameMain::Board().RemoveRewardItem({0, 5, 0});
    Settle();
    EXPECT_EQ(ItemAt({7, 6}), Coins);
    EXPECT_THAT(GameMain::Board().RewardItems(), testing::ElementsAre(Seed));
    EXPECT_TRUE(Shows(Localize("No Space!")));
}

TEST_F(Opening, ABoardSceneThatWillNotLoadEndsTheRun)
{
    GivenAsset("GameMain/Scenes/Game.xml", "<node layer='Board'><nonsense/></node>");
    Launch();
    EXPECT_THAT(ErrorOf([&] { EnterBoard(); }), testing::HasSubstr("Game.xml"));
}

} // namespace
} // namespace Lumbrook
