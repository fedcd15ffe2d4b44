// The record of one piece, which the grid and the piece's view share: its saved entry joined with its item's row.
#pragma once

#include "data/BoardRows.h"
#include "data/Records.h"
#include "framework/Entity.h"

namespace Lumbrook {

class TileData : public EntityData {
public:
    /// A free piece counts as discovered from here on.
    TileData(int id, int typeId, CheckerItemAttr attr);

    CheckerItemAttr Attr;  ///< all of the piece that is saved
    bool Bubble = false;   ///< only on offer, and never saved
    bool NeedMove = false; ///< its view appears at `Position` and slides to the cell
    bool PopsIn = false;   ///< it has come to a board that was already open

    int ItemId() const { return Attr.ItemId; }
    int Row() const { return Attr.Row; }
    int Col() const { return Attr.Col; }
    Lumbrook::CheckerType CheckerType() const { return Attr.CheckerType; }
    int64_t ColdTime() const { return Attr.LeftColdTime; }
    int SaveNum() const { return Attr.SavedItemNum; }

    const DRItem& Table() const { return *table; }
    const std::string& Image() const { return table->Image; }
    const std::string& Name() const { return table->Name; }
    const std::string& ItemInstruction() const { return table->Instruction; }
    ItemType Type() const { return table->Type; }
    int MergeId() const { return table->MergeId; }
    int Level() const { return table->Level; }
    int CategoryId() const { return table->Category; }
    int RewardNum() const { return table->RewardNum; }
    int SellPrice() const { return table->SellPrice; }
    int UnlockSpiderPrice() const { return table->UnlockSpiderPrice; }
    int BreakBubblePrice() const { return table->BreakBubblePrice; }

    bool CanMove() const { return CheckerType() == CheckerType::NormalChecker; }
    bool CanMerge() const { return !Bubble && MergeId() > 0 && CheckerType() < CheckerType::PaperBox; }
    /// Whether it is the player's to deliver.
    bool IsFree() const { return CanMove() && !Bubble; }
    /// The most stock that it can hold.
    virtual int MaxNum() const { return 0; }

    void SetRC(int row, int col);
    void SetColdTime(int64_t time) { Attr.LeftColdTime = time; }
    /// Adds to the stock, which stays between nothing and MaxNum.
    void SetSaveNum(int64_t delta);
    void RemoveBubble() { Bubble = NeedMove = false; }

protected:
    void ChangeId(int itemId);

private:
    const DRItem* table;
};

class TileNormalData : public TileData {
    using TileData::TileData;
};

class TilePropData : public TileData {
    using TileData::TileData;
};

class TileRewardData : public TileData {
public:
    using TileData::TileData;

    Lumbrook::RewardType RewardType() const { return static_cast<Lumbrook::RewardType>(CategoryId()); }
};

/// The record of the entry's kind of item, or none for an id without a row. A new generator or chest starts with the
/// `carried` stock on top of its own. Props, chests and special boxes never come in a bubble.
std::shared_ptr<TileData> CreateCheckerData(const CheckerItemAttr& entry, int carried = 0, bool bubble = false);

} // namespace Lumbrook
