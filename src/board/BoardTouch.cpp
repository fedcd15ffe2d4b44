/*
 * Follows one finger from touch to release and hands it to the board as a drag, in world points.
 * HandleDown claims the finger's id, and the other two handlers ignore a finger with a different
 * id. While the guide runs, GuidePointsAt decides where a touch may start and GuidedUp how it
 * ends. ShowBag has to run before the bag is opened or closed, since it looks up the nodes.
 */
#include "board/BoardTouch.h"

#include "board/BoardManager.h"
#include "data/GameSetting.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Touch.h"
#include "framework/GameMain.h"
#include "framework/ui/UIHelper.h"
#include "meta/guide/GuideManager.h"

namespace Lumbrook {
namespace {

bool IsTapStep(NoviceGuideStep step)
{
    return step == NoviceGuideStep::Produce1 || step == NoviceGuideStep::Produce2;
}

bool IsDragStep(NoviceGuideStep step)
{
    // The range goes by the order of the enum, so a step between Merge1 and Merge5 counts as a
    // drag unless IsTapStep names it.
    return step >= NoviceGuideStep::Merge1 && step <= NoviceGuideStep::Merge5 && !IsTapStep(step);
}

bool GuidePointsAt(Vec2 point)
{
    GuideManager& guide = GameMain::GuideManager();
    const BoardTile* tile = GameMain::Board().Grid().GetTile(point);
    // A point off the board has no cell and is refused, as is a guide step that is neither a tap
    // nor a drag.
    return tile && (IsDragStep(guide.CurStep()) || IsTapStep(guide.CurStep()))
        && guide.ChickRight(tile->Row, tile->Col);
}

} // namespace

BoardTouch::BoardTouch(const Blueprint& blueprint)
    : Node(blueprint), openSprite(&blueprint.SpriteNamed(blueprint.markup.Text("openSprite"))),
      closeSprite(&blueprint.SpriteNamed(blueprint.markup.Text("closeSprite")))
{
    Touch& touch = The<Touch>();
    touch.FingerDown.Add(life, [this](const Finger& finger) { HandleDown(finger); });
    touch.FingerUpdate.Add(life, [this](const Finger& finger) { HandleUpdate(finger); });
    touch.FingerUp.Add(life, [this](const Finger& finger) { HandleUp(finger); });
    GuideManager::GuideAction().Add(life, [this](bool start) { guided = start; });
    EnableUpdates();
}

void BoardTouch::ShowBag(bool enable)
{
    Bag = &Get("Bag");
    BagSprite = &Get<SpriteRenderer>("BagSprite");
    Bag->SetActive(enable && GameSetting::CurUserData().Level >= GameConstant::BagOpenLevel);
    SetBagOpen(false);
}

void BoardTouch::SetBagOpen(bool open)
{
    // It grows as it opens, to be seen around the piece that is held over it.
    constexpr float OpenScale = 1.3f;
    BagSprite->sprite = open ? openSprite : closeSprite;
    Bag->scale = Vec2{open ? OpenScale : 1};
}

// The HUD's button moves when the window is resized.
void BoardTouch::Update(float)
{
    // There is no bag to move until ShowBag has found it.
    if (Bag && canTouch)
        Bag->position = Game::MainCamera().InterfaceToWorldPoint(UIHelper::GameBagPos().Get());
}

Vec2 BoardTouch::PointOf(const Finger& finger)
{
    return Game::MainCamera().ScreenToWorldPoint(finger.position);
}

bool BoardTouch::IsOverBag(const Finger& finger)
{
    const Collider* hit = Game::MainCamera().Raycast(finger.position);
    return hit && hit->tag == "Bag";
}

void BoardTouch::HandleDown(const Finger& finger)
{
    BoardManager& board = GameMain::Board();
    // CloseMap turns canTouch off, and testing it first keeps GuidePointsAt from reaching for the
    // grid of a closed board.
    if (!canTouch || finger.startedOverGui || board.IsDragging() || (guided && !GuidePointsAt(PointOf(finger))))
        return;
    // Claimed even if StartDrag finds nothing to lift, which is why the updates ask IsDragging
    // again.
    fingerId = finger.id;
    board.StartDrag(PointOf(finger));
}

void BoardTouch::HandleUpdate(const Finger& finger)
{
    BoardManager& board = GameMain::Board();
    // With no finger claimed, the empty optional differs from any id, so the update stops here.
    if (finger.id != fingerId || finger.cancelled)
        return;
    // Comes before the return below, so the bag also closes when the drag was dropped under the
    // finger, as when RemoveTile takes the piece away.
    SetBagOpen(board.IsDragging() && IsOverBag(finger));
    if (!board.IsDragging())
        return;
    if (guided) {
        // In a tap step the piece stays where it is, however the finger moves.
        if (!IsDragStep(GameMain::GuideManager().CurStep()))
            return;
        GameMain::GuideManager().CloseHandMove();
    }
    board.DragTile(PointOf(finger));
}

void BoardTouch::HandleUp(const Finger& finger)
{
    if (finger.id != fingerId)
        return;
    fingerId.reset();
    SetBagOpen(false);

    BoardManager& board = GameMain::Board();
    // Without the guide, the bag gets the first chance at a piece released over it. If it takes
    // nothing, DragEnd finishes the drag as it would elsewhere.
    if (guided)
        GuidedUp(finger);
    else if (finger.cancelled)
        board.InitDrag();
    else if (!IsOverBag(finger) || !board.DragEndGui())
        board.DragEnd();
}

void BoardTouch::GuidedUp(const Finger& finger)
{
    BoardManager& board = GameMain::Board();
    if (finger.cancelled)
        board.InitDrag();
    if (IsDragStep(GameMain::GuideManager().CurStep()))
        board.GuideDragEnd();
    else if (!finger.dragged)
        board.GuideDragTap();
    else
        board.InitDrag();
}

} // namespace Lumbrook
