// A new player's first minutes on the real content, played with a finger alone.
#include "drive/Guide.h"

#include "board/BoardMainManager.h"
#include "engine/scene/Camera.h"
#include "forms/home/NoviceGuideForm.h"
#include "framework/GameMain.h"
#include "meta/economy/GameManager.h"
#include "meta/guide/GuideManager.h"
#include "meta/story/TaskManager.h"
#include "services/ScriptedServices.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

using Step = NoviceGuideStep;
using testing::ElementsAre;

// Plays the guide through real input: PlayUntil makes the moves, PlayTo gives it a guide step as
// its goal, and PlayFreely and WorkTheBoard choose a move when the hand offers none.
class GuideTest : public GameTest {
protected:
    GuideTest() { GivenNewPlayer(); }

    static Step CurStep() { return GameMain::GuideManager().CurStep(); }
    static bool HandShows() { return Game::UI().Find<NoviceGuideForm>()->Root().Get("Hand").Active(); }
    static bool OnBoard() { return Driver::ProcedureName() == "ProcedureGame"; }

    /// Follows the hand. Only after the lesson does the player ever act without it.
    void PlayUntil(const std::function<bool()>& goal)
    {
        // One move is a single action and then up to 30 frames. A goal that holds at the start
        // costs no move, and one still unmet after 1501 moves throws with the step and the open
        // forms, so a stuck guide can't hang the test.
        for (int moves = 0; !goal(); ++moves) {
            if (moves > 1500)
                throw Error("stranded at step {} with {}", static_cast<int>(CurStep()),
                            testing::PrintToString(Driver::Forms()));
            // The order of the conditions matters: nothing is touched while a loading form is
            // open, FollowHand then gets the first try, and free play needs both its refusal and a
            // step from TempEnd on. Before that step, a missing hand just lets frames pass.
            if (!IsOpen("LoadForm") && !IsOpen("LoadFormOld") && !FollowHand(*game) && CurStep() >= Step::TempEnd)
                PlayFreely();
            // Asking before each frame stops the game on the very frame the goal comes true, so a
            // test can act while a form has just opened.
            for (int frame = 0; frame < 30 && !goal(); ++frame)
                game->Frame();
        }
    }

    void PlayTo(Step step)
    {
        // A move may carry the guide past the step asked for, so later steps count too; waiting
        // for equality could miss it.
        PlayUntil([step] { return CurStep() >= step; });
    }

    bool TryClick(std::string_view path)
    {
        if (!game->CanClick(path))
            return false;
        game->Click(path);
        return true;
    }

    void PlayFreely()
    {
        // The first button that can be clicked wins, so the order is a priority. DoneBtn of
        // TaskForm comes before the general CloseBtn, or the list would be closed with its task
        // still undone.
        for (const char* button : {"TalkForm/BG", "LevelUpForm/…/levelUpBtn", "TaskForm/…/DoneBtn", "…/CloseBtn"})
            if (TryClick(button))
                return;
        // With work still running, this move does nothing, and the frames that PlayUntil runs next
        // let it go on.
        if (!Game::Task().Idle())
            return;
        const bool taskReady = GameMain::TaskManager().HasReady();
        if (!OnBoard())
            TryClick(taskReady ? "MainForm/…/TaskBtn" : "MainForm/…/StartBtn");
        else if (taskReady)
            TryClick("GameForm/…/StarBtn");
        else if (TryClick("GameForm/…/DoneBtn"))
            game->Wait(2); // to watch the star fly
        else
            WorkTheBoard();
    }

    /// Merges any pair, or else taps a generator.
    void WorkTheBoard()
    {
        BoardManager& board = GameMain::Board();
        const BoardTile* generator = nullptr;
        for (const BoardTile& from : board.Grid().Tiles()) {
            const auto& piece = from.TileData;
            if (!piece || !piece->IsFree())
                continue;
            // A later match replaces an earlier one, so the last stocked generator in grid order
            // is tapped, and that only if no pair turns up in the whole grid.
            if (piece->Type() == ItemType::ResBox && piece->SaveNum() > 0)
                generator = &from;
            // The dragged piece must be free, while its partner need only have the same id and
            // pass CanMerge. Returning right after the drag ends the walk over the tiles before
            // the merge can change them under the loop.
            for (const BoardTile& to : board.Grid().Tiles())
                if (&to != &from && to.TileData && to.TileData->ItemId() == piece->ItemId() && to.TileData->CanMerge())
                    return game->Drag({from.Row, from.Col}, {to.Row, to.Col});
        }
        if (generator)
            game->Cell({generator->Row, generator->Col});
    }

    void ExpectFinished()
    {
        EXPECT_EQ(GameSetting::CurGuideData().GuideStep, Step::GuideAllDone);
        EXPECT_TRUE(GameMain::TaskManager().IsDone(1));
        game->Wait(0.1);
        EXPECT_FALSE(HandShows());
    }
};

TEST_F(GuideTest, LeadsFromAnEmptySaveToTheBag)
{
    const auto analytics = std::make_shared<ScriptedAnalytics>();
    options.platform.analytics = analytics;
    Launch();
    PlayTo(Step::GuideAllDone);
    ExpectFinished();
    EXPECT_TRUE(IsOpen("InventoryForm"));

    std::string milestones;
    // Keeps what follows the last underscore, so "guide_step_5" adds "5 " and "tutorial_begin"
    // adds "begin ". Comparing the joined text checks order and repeats as well; the expected
    // steps go from 3 straight to 5.
    for (const std::string& call : analytics->calls)
        if (call.starts_with("guide_step_") || call.starts_with("tutorial_"))
            milestones += call.substr(call.rfind('_') + 1) + " ";
    EXPECT_EQ(milestones, "begin 1 2 3 5 6 7 8 9 10 11 12 13 14 15 16 complete ");

    Relaunch();
    EXPECT_THAT(Driver::Forms(), ElementsAre("MainForm"));
}

TEST_F(GuideTest, GoesOnAfterQuittingAtEveryStep)
{
    options.size = {540, 1260};
    Launch();
    for (int number = 0; number <= static_cast<int>(Step::WaitInventory); ++number) {
        SCOPED_TRACE(number);
        PlayTo(static_cast<Step>(number));
        // Read before the relaunch, which sends an unfinished lesson back to First1. The next
        // round then plays the lesson again from there up to its own step.
        const bool inLesson = CurStep() < Step::TempEnd;
        Relaunch();
        if (inLesson) {
            EXPECT_EQ(CurStep(), Step::First1);
            EXPECT_EQ(GameMain::TaskManager().StarNum(), 0);
            EXPECT_THAT(GameMain::TaskManager().DoingTasks(), testing::IsEmpty());
            EXPECT_EQ(GameSetting::CurGameTaskData().TaskDoneNum, 0);
            EXPECT_EQ(GameMain::GameManager().Energy(), GameConstant::MaxEnergy);
        }
    }
    PlayTo(Step::GuideAllDone);
    ExpectFinished();
}

TEST_F(GuideTest, GoesOnAfterACrashAtTheFirstLevelUp)
{
    Launch();
    PlayUntil([] { return IsOpen("LevelUpForm"); });
    game->Away(1);
    CrashAndRelaunch();
    PlayTo(Step::ClickBottomItem);
    EXPECT_EQ(GameMain::GameManager().Level(), 2);
    // Exactly one piece waits after the crash: the reward of the level was neither lost nor given
    // twice.
    EXPECT_EQ(GameMain::BoardMain().RewardItems().size(), 1);
    PlayTo(Step::GuideAllDone);
}

TEST_F(GuideTest, TheFirstLevelUpMayArriveOnTheBoard)
{
    Launch();
    PlayUntil([] { return GameMain::TaskManager().IsDone(2); });
    // A single frame, then straight to the board, so that the level-up form opens there and not on
    // the map.
    game->Frame();
    EnterBoard();
    ASSERT_TRUE(OnBoard());
    WaitUntil([] { return IsOpen("LevelUpForm"); });
    game->Wait(0.5);
    EXPECT_TRUE(FollowHand(*game));
    game->Wait(0.6);
    EXPECT_EQ(CurStep(), Step::ClickBottomItem);
    EXPECT_EQ(GameMain::GameManager().Level(), 2);
    PlayTo(Step::GuideAllDone);
}

TEST_F(GuideTest, TheHandWaitsOutAWrongDrag)
{
    Launch();
    PlayTo(Step::Merge1);
    WaitForScene();
    game->Drag({4, 2}, {5, 3});
    // The hand is still hidden 0.8 seconds after the drag and back by 1.1, so its return is pinned
    // between the two, with the step unchanged.
    game->Wait(0.8);
    EXPECT_FALSE(HandShows());
    game->Wait(0.3);
    EXPECT_TRUE(HandShows());
    EXPECT_EQ(CurStep(), Step::Merge1);
}

TEST_F(GuideTest, AHintStaysWithItsOwnScreen)
{
    Launch();
    PlayTo(Step::ClickBottomItem);
    WaitForScene();
    EXPECT_TRUE(HandShows());

    // The task list covers the board without leaving it: the hand goes while the list is open and
    // comes back when it closes.
    Click("GameForm/…/StarBtn");
    EXPECT_FALSE(HandShows());
    Click("TaskForm/…/CloseBtn");
    EXPECT_TRUE(HandShows());

    Click("GameForm/…/BackBtn");
    WaitForScene();
    EXPECT_FALSE(HandShows());
    EXPECT_FALSE(Shows("Tap it, and see what comes out!"));
    EnterBoard();
    EXPECT_TRUE(FollowHand(*game));
    EXPECT_EQ(CurStep(), Step::WaitInventory);
}

TEST_F(GuideTest, OnlyALevelThatCanBeClaimedCallsTheHand)
{
    Given("GuideData", GuideData{.GuideStep = Step::TempEnd});
    Launch();
    game->Wait(0.5);
    ASSERT_TRUE(HandShows());

    // The form can be opened by hand before there is enough experience. That must neither call the
    // hand nor move the step on.
    Click("MainForm/…/levelUpBtn");
    game->Wait(0.5);
    EXPECT_FALSE(HandShows());
    Click("LevelUpForm/…/CloseBtn");
    EXPECT_EQ(CurStep(), Step::TempEnd);
    EXPECT_TRUE(HandShows());

    // Adding all the experience that the current level asks for makes the level claimable,
    // whatever the player had before.
    GameMain::GameManager().AddExp(GameMain::GameManager().CurMaxExp(), true);
    WaitUntil([] { return IsOpen("LevelUpForm"); });
    game->Wait(0.5);
    EXPECT_TRUE(HandShows());
    EXPECT_TRUE(FollowHand(*game));
    EXPECT_EQ(CurStep(), Step::LevelUp);
}

// The parameter seeds the dice, so a failing run can be repeated by its number.
class StrayFingerTest : public GuideTest, public testing::WithParamInterface<int> { };

// A restless player who also follows the hand at once, without waiting for anything to settle.
TEST_P(StrayFingerTest, CannotStrandThePlayer)
{
    Random dice(GetParam());
    const auto anywhere = [&] { return Vec2{dice.Range(0, options.size.x), dice.Range(0, options.size.y)}; };
    const auto nearTheLesson = [&] {
        return OnBoard() ? Driver::PixelOfCell({dice.Range(3, 6), dice.Range(2, 6)}) : anywhere();
    };
    Launch();
    for (int moves = 0; CurStep() < Step::TempEnd; ++moves) {
        ASSERT_LT(moves, 6000) << "stranded at step " << static_cast<int>(CurStep());
        const std::vector<std::string> buttons = Driver::Buttons();
        // The upper bound is left out, as the button index below also needs, so the dice give 0 to
        // 7: six kinds of stray input, and 6 and 7 for simply following the hand.
        switch (dice.Range(0, 8)) {
        case 0: game->Tap(anywhere()); break;
        case 1: game->Tap(nearTheLesson()); break;
        case 2: game->Swipe(nearTheLesson(), anywhere()); break;
        case 3: game->Swipe(nearTheLesson(), nearTheLesson()); break;
        case 4:
            // A second finger rests on the screen while the hand is followed, and is lifted
            // afterwards so that it doesn't stay down into later moves.
            game->Down(1, nearTheLesson());
            FollowHand(*game);
            game->Up(1);
            break;
        case 5:
            if (!buttons.empty())
                TryClick(buttons[dice.Range(0, static_cast<int>(buttons.size()))]);
            break;
        default: FollowHand(*game);
        }
    }
    PlayTo(Step::GuideAllDone);
    ExpectFinished();
}

// Runs with seeds 1 to 4, as the end of the range is left out.
INSTANTIATE_TEST_SUITE_P(Seeds, StrayFingerTest, testing::Range(1, 5));

TEST_F(GuideTest, TheMapHoldsStillUntilTheFirstTaskIsDoneAndNoLonger)
{
    const auto swipeMovesMap = [this] {
        const Vec3 before = Game::MainCamera().position;
        game->Swipe({400, 700}, {250, 700});
        return Game::MainCamera().position != before;
    };
    Launch();
    // The step alone isn't enough, as the swipe has to land on the map's own screen; hence the
    // wait for MainForm too.
    PlayUntil([] { return CurStep() == Step::BackMainScene && IsOpen("MainForm"); });
    WaitForScene();
    EXPECT_FALSE(swipeMovesMap());

    PlayTo(Step::TempEnd);
    game->Wait(0.5);
    EXPECT_TRUE(swipeMovesMap());
}

} // namespace
} // namespace Lumbrook
