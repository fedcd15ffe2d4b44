// How pieces come to the board, leave it and are set free.

#include "board/BoardManager.h"
#include "board/views/TileChestEntity.h"
#include "board/views/TileResBoxEntity.h"
#include "board/views/TileRewardEntity.h"
#include "board/views/TileSpecialEntity.h"
#include "engine/scene/Camera.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"

namespace Lumbrook {

void BoardManager::ShowTileEntity(const std::shared_ptr<TileData>& record)
{
    // A type without a case of its own gets the normal view.
    switch (record->Type()) {
    case ItemType::ResBox: return ShowResBoxTile(record);
    case ItemType::Prop: return ShowPropTile(record);
    case ItemType::Chest: return ShowChestTile(record);
    case ItemType::Reward: return ShowRewardTile(record);
    case ItemType::Special: return ShowSpecialTile(record);
    default: return ShowNormalTile(record);
    }
}

// Puts a new piece on the cell. The entry's own place and checker type are overwritten, so one
// from the bag can be passed as it is. Returns null, with grid and views untouched, if no record
// can be made. The pointer is only borrowed: the cell holds the record.
TileData* BoardManager::CreateTile(CheckerItemAttr entry, BoardTile& tile, int carried, bool bubble)
{
    entry.CheckerType = CheckerType::NormalChecker;
    entry.Row = tile.Row;
    entry.Col = tile.Col;
    const auto record = CreateCheckerData(entry, carried, bubble);
    if (!record)
        return nullptr;
    record->PopsIn = true;
    Grid().SetTile(record);
    ShowTileEntity(record);
    open->hint.Request();
    return record.get();
}

TileData* BoardManager::CreateTile(int itemId, BoardTile& tile, int carried, bool bubble)
{
    return CreateTile({.ItemId = itemId, .Drop_Num = {}}, tile, carried, bubble);
}

void BoardManager::ShowTile(Vec3 from, BoardTile& tile, int itemId, bool bubble)
{
    if (TileData* record = CreateTile(itemId, tile, 0, bubble)) {
        // SetTile has just set Position to the cell, so the starting point has to be written after
        // the creation. The view appears a frame later and still finds it.
        record->Position = from;
        record->NeedMove = true;
    }
}

bool BoardManager::BagToBoard(CheckerItemAttr entry)
{
    // Leaves the bag itself alone, so taking the entry out after a success is up to the caller.
    BoardTile* tile = open ? Grid().GetEmptyTile() : nullptr;
    if (tile)
        CreateTile(std::move(entry), *tile);
    return tile != nullptr;
}

// The other overloads end here. The cell must hold a piece, since its record is read for the id.
// Drag and selection are let go first, while the piece is still in place.
void BoardManager::RemoveTile(BoardTile& tile, bool fire)
{
    // The finger that was on it must do nothing to whatever takes its place.
    if (&tile == initDragTile)
        InitDrag();
    if (&tile == open->curSelectTile)
        UnSelect();
    Game::Entity().HideEntity(tile.TileData->Id);
    Grid().RemoveTile(tile.Row, tile.Col);
    open->hint.Request();
    if (fire)
        Fire<TileChangeEventArgs>();
}

void BoardManager::RemoveTile(const TileEntity& view, bool fire)
{
    RemoveTile(TileOf(view), fire);
}

Vec3 BoardManager::RemoveTile(int itemId)
{
    if (!HasItem(itemId))
        return Vec3{0};
    // This refers into the record that the removal takes off the grid, so the cell is looked up
    // first and its position is returned from there.
    const TileData& record = *Grid().GetItem(itemId);
    BoardTile& tile = Grid().GetTile(record.Row(), record.Col());
    RemoveTile(tile, true);
    return tile.Pos;
}

void BoardManager::ChangeTile(const TileEntity& view, int itemId)
{
    BoardTile& tile = TileOf(view);
    // Silent, since the new piece fills the cell right away and there is no room to announce.
    RemoveTile(tile, false);
    CreateTile(itemId, tile);
}

void BoardManager::SellTileEntity(const TileEntity& view)
{
    // Read before the removal hides the view, so the gold starts from where the piece stood.
    const Vec3 position = view.Root().WorldPosition();
    RemoveTile(view, true);
    GameMain::GameManager().AddReward(RewardType::Gold, view.TileData().SellPrice(), position, true);
}

void BoardManager::BreakBubble(int row, int col)
{
    TileEntity* view = ViewOf(Grid().GetTile(row, col));
    // An empty cell, a view that hasn't appeared yet and a piece without a bubble are all passed
    // over, without a sound.
    if (!view || !view->Bubble())
        return;
    view->BreakBubble();
    Release(*view);
    SoundExtension::PlaySound(SoundID::BreakeBubble);
}

void BoardManager::UnlockSpider(TileEntity& view)
{
    if (!TileOf(view).SpiderNet())
        return;
    view.UnlockFromSpider();
    RemovePaper(TileOf(view));
    Release(view);
}

// An ad can outlast the selection, and the information bar must go on showing the piece that has the frame.
void BoardManager::Release(TileEntity& view)
{
    // AddToData lists only free records, so the bubble or net must be off before this call. From
    // here on CountItem and RemoveTile by item can find the piece.
    Grid().AddToData(view.TileData());
    open->hint.Request();
    ShowSelectBg(TileOf(view));
    Fire<CurItemChangeEventArgs>(&view);
}

void BoardManager::RemovePaper(const BoardTile& tile)
{
    // The grid has already turned these neighbours' records from paper to net, and this brings
    // their views into line.
    for (const BoardTile* opened : Grid().RemovePaper(tile))
        if (TileEntity* view = ViewOf(*opened))
            view->HidePaper();
}

void BoardManager::UnlockTile()
{
    if (const BoardTile* tile = open ? Grid().UnlockTile() : nullptr) {
        open->lockedEntities[tile].Clear();
        Sparkle(*tile);
    }
}

int BoardManager::GetUnlockIndex() const
{
    // Counts down from one row's worth of locked cells: with Col at 7 and 5 still locked, the
    // index is 2. A closed board counts as having none locked and gives Col.
    return Board::Col - (open ? open->board.LockedNum() : 0);
}

void BoardManager::AddRewardItem(int itemId, bool save)
{
    Saved().bar.BottomItemIds.push_back(itemId);
    // Without `save`, several items can be added before one call of SaveRewardItem, which also
    // tells the interface.
    if (save)
        SaveRewardItem();
}

void BoardManager::RemoveRewardItem(Vec3 interfacePoint)
{
    std::vector<int>& waiting = Saved().bar.BottomItemIds;
    if (!open || waiting.empty())
        return;
    BoardTile* tile = Grid().GetEmptyTile();
    // The item stays in the bar and keeps its turn.
    if (!tile)
        return UIExtension::OpenTipForm("No Space!");
    ShowTile(Game::MainCamera().InterfaceToWorldPoint(interfacePoint), *tile, waiting.front());
    // Erased only now, because the call above still reads the front item.
    waiting.erase(waiting.begin());
    SaveRewardItem();
}

void BoardManager::SaveRewardItem() const
{
    Fire<OnBottomItemChangeEventArgs>();
    Saved().saveBar(false);
}

} // namespace Lumbrook
