// Where the guide's hand points and what its tip says, for each step and screen.
#include "board/BoardManager.h"
#include "engine/scene/Camera.h"
#include "forms/home/MainForm.h"
#include "forms/home/NoviceGuideForm.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "framework/ui/UIHelper.h"
#include "meta/guide/GuideManager.h"
#include "meta/map/MapManager.h"

#include <algorithm>

namespace Lumbrook {
namespace {

using Step = NoviceGuideStep;

// Rows of the Talk table.
constexpr int NoTip = 0;
constexpr int EnterTip = 10001;
constexpr int MergeTip = 10002;
constexpr int TapItTip = 10003;
constexpr int BagTip = 10004;
constexpr int DeliverTip = 10006;
constexpr int SeedsTip = 10007;
constexpr int StarTip = 10008;
constexpr int NextTaskTip = 10009;

struct Cell {
    int row, col;
    bool operator==(const Cell&) const = default;
};

/// A drag, or a tap if it ends where it starts.
struct LessonMove {
    Step step;
    Cell from, to;
    int talk;
};

constexpr Cell Generator{5, 4};
// In Merge2, Merge3 and Merge5 the drag starts on the cell where the one before ended, picking up
// the piece just merged. A row whose two cells are equal is a tap, as in both Produce steps.
constexpr std::array<LessonMove, 7> Lesson{{
    {Step::Merge1, {4, 2}, {4, 3}, MergeTip},
    {Step::Merge2, {4, 3}, {4, 4}, MergeTip},
    {Step::Merge3, {4, 4}, Generator, MergeTip},
    {Step::Produce1, Generator, Generator, TapItTip},
    {Step::Produce2, Generator, Generator, TapItTip},
    {Step::Merge4, {4, 3}, {4, 4}, SeedsTip},
    {Step::Merge5, {4, 4}, {3, 3}, NoTip},
}};

// Null for a step outside the lesson, which is how BoardCue and ChickRight tell the two apart.
const LessonMove* MoveOf(Step step)
{
    const auto* move = std::ranges::find(Lesson, step, &LessonMove::step);
    return move == Lesson.end() ? nullptr : move;
}

Vec3 PointOver(Cell cell)
{
    return Game::MainCamera().WorldToInterfacePoint(BoardManager::GetPosition(cell.row, cell.col));
}

// In free play the cell may be empty or hold another piece, and the hand must not point at that.
bool GeneratorIsInPlace()
{
    const auto& piece = GameMain::Board().Grid().GetTile(Generator.row, Generator.col).TileData;
    return piece && piece->Type() == ItemType::ResBox;
}

GuideCue TapAt(Vec3 point, int talk = NoTip)
{
    return {talk, GuideCue::Gesture::Tap, point, point};
}

} // namespace

// Tests only the cell where the move starts; where it ends isn't checked here.
bool GuideManager::ChickRight(int row, int col) const
{
    const LessonMove* move = MoveOf(curStep);
    return move && move->from == Cell{row, col};
}

// The last open form below the guide's own depth. Keeping the last match relies on OpenForms
// listing the forms from back to front.
const FormLogic* GuideManager::FrontForm() const
{
    const FormLogic* front = nullptr;
    for (const FormLogic* form : Game::UI().OpenForms())
        if (form->Root().SortingOrder() < guideForm->Depth())
            front = form;
    return front;
}

GuideCue GuideManager::CurCue() const
{
    const FormLogic* front = FrontForm();
    // Ruled out first, because a form that isn't set gives null too and would match.
    if (!front)
        return {};
    if (front == mainform.Get())
        return MapCue();
    return front == gameForm.Get() ? BoardCue() : DialogCue(*front);
}

GuideCue GuideManager::MapCue() const
{
    if (curStep == Step::EnterChecker)
        return TapAt(UIHelper::MainRewardPos().Get(), EnterTip);
    if (IsDoingTask()) {
        const Vec3 panel = GameMain::MapManager().GetTaskAttr(FirstTask)->Pos + Vec3{0, 0.5f, 0};
        return TapAt(Game::MainCamera().WorldToInterfacePoint(panel));
    }
    // ClickEnterChecker clears mapHand, but at LevelUp the hand shows regardless. The pause keeps
    // it away while EnterBoardAfterClaim is about to open the board by itself.
    if ((mapHand || curStep == Step::LevelUp) && !pause.Running() && !GameMain::MapManager().isMapChanging)
        return TapAt(UIHelper::MainRewardPos().Get());
    return {};
}

GuideCue GuideManager::BoardCue() const
{
    if (const LessonMove* move = MoveOf(curStep)) {
        // During the lesson a pause holds back only the tip; the hand shows at once.
        const int talk = pause.Running() ? NoTip : move->talk;
        if (move->from == move->to)
            return TapAt(PointOver(move->from), talk);
        // Only a drag's hand gives way to the player's finger, and the tip stays.
        if (handAway)
            return {talk};
        return {talk, GuideCue::Gesture::Drag, PointOver(move->from), PointOver(move->to)};
    }
    if (pause.Running() || GameMain::Board().CurMode() != GameMode::Normal)
        return {};

    switch (curStep) {
    case Step::ClickGameTask: return TapAt(UIHelper::GameDeliverPos().Get(), DeliverTip);
    case Step::ClickStar: return TapAt(UIHelper::GameStarPos().Get(), StarTip);
    case Step::TempEnd:
        // The stars win over the generator when both hints are due.
        if (show4th)
            return TapAt(UIHelper::GameStarPos().Get(), NextTaskTip);
        return BoardHand && GeneratorIsInPlace() ? TapAt(PointOver(Generator)) : GuideCue{};
    case Step::ClickBottomItem: return TapAt(UIHelper::MainRewardPos().Get(), TapItTip);
    case Step::WaitInventory: return bagHand ? TapAt(UIHelper::GameBagPos().Get(), BagTip) : GuideCue{};
    default: return {};
    }
}

GuideCue GuideManager::DialogCue(const FormLogic& dialog) const
{
    // Climbs from the noted button to the root of its form. The hand appears only if that is the
    // form in front, so another dialog on top gets none, and without a button the loop never
    // starts.
    for (const Node* node = dialogButton.Get(); node; node = node->Parent())
        if (node == &dialog.Root())
            return TapAt(dialogButton->WorldPosition());
    return {};
}

} // namespace Lumbrook
