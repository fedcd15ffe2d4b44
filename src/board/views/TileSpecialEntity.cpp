/*
 * Switches a special box between eating and producing, by its stock: at 0 it takes items through
 * AddNeed, and above 0 it gives drops for energy. The last missing item fills the stock, and the
 * last drop sends the box back to its needs.
 */
#include "board/views/TileSpecialEntity.h"

#include "board/BoardManager.h"
#include "board/overlays/Overlays.h"
#include "framework/GameMain.h"
#include "meta/economy/GameManager.h"

namespace Lumbrook {

bool TileSpecialEntity::AddNeed(int itemId)
{
    TileSpecialData& box = SpecialData();
    // AddOneNeed counts the item at once, so it is asked last.
    if (!box.CanMove() || !ShowNeed() || !box.AddOneNeed(itemId))
        return false;
    if (box.FullNeed())
        box.SetCanDrop();
    ShowPhase();
    Squeeze();
    return true;
}

void TileSpecialEntity::Click()
{
    TileEntity::Click();
    if (ShowNeed())
        return;
    if (BoardTile* target = NearestEmptyTile(); target && GameMain::GameManager().UseEnergy())
        GetOneRes(*target);
}

void TileSpecialEntity::GetOneRes(BoardTile& target)
{
    TileSpecialData& box = SpecialData();
    box.SetSaveNum(-1);
    Drop(box.RandomOneDrop(), target);
    if (!ShowNeed())
        return;

    const int formerId = box.ItemId();
    box.SetCanNeed();
    ShowPhase();
    if (box.ItemId() != formerId) {
        // The record already has its new id, so the former one is passed along to take it out of
        // the board's data.
        Board& board = GameMain::Board().Grid();
        board.RemoveFromData(box, formerId);
        board.AddToData(box);
        ShowTaskState();
    }
}

void TileSpecialEntity::ShowPhase()
{
    SetPicture(ShowNeed() ? SpecialData().Image() : SpecialData().ChangeImage());
    progressEntity.Set(ShowNeed(), ShowPicProgress, *this);
    outPutEntity.Set(!ShowNeed(), ShowEffectOutPut, *this);
    ShowProgress();
}

void TileSpecialEntity::ShowProgress() const
{
    // The bar may not be there yet, and OnAttached then sets its value.
    if (const auto* bar = progressEntity.Find<PicProgressEntity>())
        bar->SetValue(SpecialData().Progree());
}

} // namespace Lumbrook
