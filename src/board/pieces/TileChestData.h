// The record of a chest, which hands out a few drops, perhaps after a wait.
#pragma once

#include "board/pieces/TileData.h"

namespace Lumbrook {

/// ColdTime is 0 until the opening is started, and then the moment at which it ends.
class TileChestData : public TileData {
public:
    TileChestData(int id, int typeId, CheckerItemAttr attr, int carried);

    int MaxNum() const override { return chestTable.MaxStorage; }
    int OpenTime() const { return chestTable.ColdTime; }
    int SpeedPrice() const { return chestTable.SpeedUpPrice; }
    bool NeedEnergy() const { return chestTable.IsNeedEnergy; }

    /// An item drawn by weight, or 0 if the chest lists none.
    int RandomOne() const;

private:
    const DRChest& chestTable;
    std::vector<ItemCount> allRewards;
};

} // namespace Lumbrook
