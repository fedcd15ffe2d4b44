// What a finger does on the board: taps, and drags that move, swap, merge, feed or stow a piece.

#include "board/BoardManager.h"
#include "board/views/TileSpecialEntity.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "meta/guide/GuideManager.h"

namespace Lumbrook {

// Ends a drag that was left open before it begins another. The cell is noted even if its piece
// can't move, so that a tap on it still counts; `dragTile` is set only for a piece that may be
// dragged.
void BoardManager::StartDrag(Vec2 point)
{
    InitDrag();
    initDragTile = curDragTile = Grid().GetTile(point);
    if (TileEntity* view = initDragTile ? ViewOf(*initDragTile) : nullptr; view && view->TileData().CanMove())
        dragTile = view;
}

void BoardManager::DragTile(Vec2 point)
{
    // Leaves `curDragTile` alone too, so letting go then counts as a tap on the first cell,
    // however far the finger went.
    if (!dragTile || dragTile->IsMoving())
        return;
    dragTile->Lift(point);
    // The selection goes when the finger crosses into another cell, not with each movement. Off
    // the grid the tile is null, and DragEnd then sends the piece back.
    if (BoardTile* tile = Grid().GetTile(point); std::exchange(curDragTile, tile) != tile)
        UnSelect();
}

void BoardManager::InitDrag()
{
    if (dragTile && dragTile->IsLifted())
        dragTile->Move();
    dragTile = nullptr;
    initDragTile = curDragTile = nullptr;
}

void BoardManager::DragEnd()
{
    if (initDragTile && initDragTile == curDragTile)
        DragTap();
    else if (dragTile && curDragTile)
        DropOn(*curDragTile);
    // A piece that nothing has taken is still in the air, and goes back.
    InitDrag();
}

void BoardManager::DragTap()
{
    BoardTile& tile = *initDragTile;
    if (tile.Locked) {
        UIExtension::OpenUIForm(UIFormId::UnLockForm);
        return;
    }
    GameMain::GuideManager().GuideEndClick();
    TileEntity* view = ViewOf(tile);
    if (!view || tile.PaperBox())
        return;

    view->Land();
    // The first tap on a piece selects it and, unless it is a reward, clicks it as well. On a
    // selected piece, a tap only clicks.
    if (!IsSelect(tile.Row, tile.Col)) {
        Fire<CurItemChangeEventArgs>(view);
        ShowSelectBg(tile);
        // It takes a second tap to collect a reward, which may be worth more once merged.
        if (view->TileData().Type() == ItemType::Reward)
            return;
    }
    // Empty for a piece that can't move, which can therefore be selected but not clicked.
    if (dragTile)
        dragTile->Click();
}

void BoardManager::DropOn(BoardTile& target)
{
    BoardTile& start = *initDragTile;
    // Feeding is tried before merging and swapping, and a piece that was eaten is gone, so nothing
    // may follow it.
    if (target.Locked || target.PaperBox() || EatTile(target))
        return;
    if (Matches(target, start))
        return Merge(target, start);
    // Equal items that don't match stay where they are. An empty target is never the same item, so
    // the swap becomes a plain move. A piece under a spider net can be merged with, but not
    // swapped.
    const bool sameItem = target.TileData && target.TileData->ItemId() == start.TileData->ItemId();
    if (!sameItem && !target.SpiderNet())
        Swap(target, start);
}

bool BoardManager::EatTile(const BoardTile& target)
{
    auto* box = dynamic_cast<TileSpecialEntity*>(ViewOf(target));
    // The cast gives null for an empty cell and for an ordinary piece. AddNeed comes last, so that
    // nothing is offered to the box unless the other conditions hold.
    if (!box || dragTile->Bubble() || !box->AddNeed(dragTile->TileData().ItemId()))
        return false;
    RemoveTile(*dragTile, true);
    return true;
}

// The target may be empty.
void BoardManager::Swap(BoardTile& target, BoardTile& start)
{
    // Kept here because the next line overwrites it.
    const auto dragged = start.TileData;
    start.SetBox(target.TileData);
    target.SetBox(dragged);

    dragTile->Land();
    // `start` now holds what the target had. If that has no view to move yet, the data is marked
    // instead.
    if (TileEntity* displaced = ViewOf(start))
        displaced->Move();
    else if (start.TileData)
        start.TileData->NeedMove = true;
    open->hint.Request();
    Fire<TileChangeEventArgs>();
    SoundExtension::PlaySound(SoundID::ChangeItem);
}

// A piece that was still sliding to its cell never left it for the finger, but goes in all the same.
bool BoardManager::DragEndGui()
{
    if (!dragTile || dragTile->Bubble())
        return false;
    // The bag comes first, so that the piece leaves the board only once it has a place. On failure
    // the drag is left as it was.
    if (!AddToBag(dragTile->TileData().Attr)) {
        UIExtension::OpenTipForm("No Space!");
        return false;
    }
    RemoveTile(*dragTile, true);
    InitDrag();
    return true;
}

void BoardManager::GuideDragEnd()
{
    GuideManager& guide = GameMain::GuideManager();
    // A current tile implies a first one, since StartDrag sets both and DragTile needs a held
    // piece. Under the guide nothing but a merge counts; otherwise the piece goes back and the
    // hand is shown again.
    if (!curDragTile || curDragTile == initDragTile || !Matches(*curDragTile, *initDragTile)) {
        InitDrag();
        return guide.DelayShowHand();
    }
    Merge(*curDragTile, *initDragTile);
    switch (guide.CurStep()) {
    case NoviceGuideStep::Merge1: return guide.Merge2();
    case NoviceGuideStep::Merge2: return guide.Merge3();
    case NoviceGuideStep::Merge3: return guide.Produce1();
    case NoviceGuideStep::Merge4: return guide.Merge5();
    case NoviceGuideStep::Merge5: return guide.ShowGameTask();
    default: return;
    }
}

void BoardManager::GuideDragTap()
{
    GuideManager& guide = GameMain::GuideManager();
    // Taken before InitDrag clears it.
    TileEntity* view = dragTile.Get();
    InitDrag();
    if (!view || !guide.ChickRight(view->Row(), view->Col()))
        return;
    view->Click();
    // A right tap leads to Produce2, and one made during Produce2 leads on to Merge4.
    if (guide.CurStep() == NoviceGuideStep::Produce2)
        guide.Merge4();
    else
        guide.Produce2();
}

} // namespace Lumbrook
