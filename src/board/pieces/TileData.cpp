/*
 * Keeps a piece's saved entry and its table row in step, and picks the record class that fits an
 * item's type.
 */
#include "board/pieces/TileData.h"

#include "board/pieces/TileChestData.h"
#include "board/pieces/TileResBoxData.h"
#include "board/pieces/TileSpecialData.h"
#include "data/ResManager.h"
#include "framework/EntityExtension.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"

#include <algorithm>

namespace Lumbrook {

TileData::TileData(int id, int typeId, CheckerItemAttr attr) : EntityData(id, typeId), Attr(std::move(attr))
{
    ChangeId(Attr.ItemId);
    if (CanMove())
        GameMain::Res().ReflashShowItem(ItemId());
}

void TileData::SetRC(int row, int col)
{
    Attr.Row = row;
    Attr.Col = col;
}

void TileData::SetSaveNum(int64_t delta)
{
    // The argument is added to the stock and does not replace it: with 8 of at most 10, adding 5
    // gives 10 and adding -9 gives 0. The sum is made in 64 bits and clamped before it is
    // narrowed. A negative MaxNum counts as 0, since clamp needs its bounds in order.
    Attr.SavedItemNum = static_cast<int>(std::clamp<int64_t>(SaveNum() + delta, 0, std::max(0, MaxNum())));
}

void TileData::ChangeId(int itemId)
{
    table = &Pellfold::Table<DRItem>()[itemId];
    Attr.ItemId = itemId;
}

std::shared_ptr<TileData> CreateCheckerData(const CheckerItemAttr& entry, int carried, bool bubble)
{
    // Only normal, resource box and reward pieces take the bubble flag; for the other types it is
    // ignored.
    const auto offered = [bubble](std::shared_ptr<TileData> record) {
        record->Bubble = bubble;
        return record;
    };
    const DRItem* item = ResManager::GetItem(entry.ItemId);
    // An id without a row is treated as Undefined and gives a null record, which callers must
    // expect.
    switch (item ? item->Type : ItemType::Undefined) {
    case ItemType::Normal: return offered(ShowNormalTile.Make<TileNormalData>(entry));
    case ItemType::ResBox: return offered(ShowResBoxTile.Make<TileResBoxData>(entry, carried));
    case ItemType::Reward: return offered(ShowRewardTile.Make<TileRewardData>(entry));
    case ItemType::Prop: return ShowPropTile.Make<TilePropData>(entry);
    case ItemType::Chest: return ShowChestTile.Make<TileChestData>(entry, carried);
    case ItemType::Special: return ShowSpecialTile.Make<TileSpecialData>(entry);
    default: return nullptr;
    }
}

} // namespace Lumbrook
