/*
 * Joins a saved generator to its row, or stocks a new one.
 */
#include "board/pieces/TileResBoxData.h"

#include "framework/time/TimeUtility.h"

namespace Lumbrook {

TileResBoxData::TileResBoxData(int id, int typeId, CheckerItemAttr attr, int carried)
    : TileDropData(id, typeId, std::move(attr))
{
    InitDrop(ItemId());
    // A time other than 0 means that stock and bag came with the entry.
    if (ColdTime() != 0)
        return;
    SetColdTime(TimeUtility::currentTimeSecs());
    Attr.SavedItemNum = std::min(carried + MinNum(), MaxNum());
    ResetDrop();
}

} // namespace Lumbrook
