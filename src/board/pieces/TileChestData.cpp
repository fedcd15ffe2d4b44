#include "board/pieces/TileChestData.h"

#include "engine/core/Random.h"
#include "framework/Shorthands.h"

namespace Lumbrook {

TileChestData::TileChestData(int id, int typeId, CheckerItemAttr attr, int carried)
    : TileData(id, typeId, std::move(attr)), chestTable(Pellfold::Table<DRChest>()[ItemId()]),
      allRewards(chestTable.Loot())
{
    // A chest goes with its last drop, so one without stock is new.
    if (SaveNum() == 0)
        SetSaveNum(int64_t{carried} + chestTable.BaseStorage);
}

int TileChestData::RandomOne() const
{
    const int drawn = Game::Random().Weighted(allRewards, [](ItemCount reward) { return reward.y; });
    return drawn < 0 ? 0 : allRewards[drawn].x;
}

} // namespace Lumbrook
