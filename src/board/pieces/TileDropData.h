// What generators and special boxes share: a bag of drops that is drawn empty before it is filled again.
#pragma once

#include "board/pieces/TileData.h"

namespace Lumbrook {

class TileDropData : public TileData {
public:
    using TileData::TileData;

    int MaxNum() const override { return resTable->StorageLimit; }
    /// The stock of a new generator, and of one recharge.
    int MinNum() const { return resTable->MinDropNum; }
    /// What it turns into when it is used up, if above 0.
    int ChangeToId() const { return resTable->SurplusItemId; }

    /// Takes an item out of the bag; 0 if even a full bag is empty.
    int RandomOneDrop();
    void ResetDrop() { Count(drops); }

protected:
    void InitDrop(int resBoxId);
    /// Sets the saved counters to the counts of these entries.
    void Count(const std::vector<ItemCount>& entries);

    const DRResBox* resTable = nullptr;

private:
    std::vector<ItemCount> drops;
};

} // namespace Lumbrook
