// The record of a special box, which by turns is fed its needs and produces.
#pragma once

#include "board/pieces/TileDropData.h"

namespace Lumbrook {

/// While it has no stock it is being fed, and the saved counters are its missing needs instead of its bag.
class TileSpecialData : public TileDropData {
public:
    TileSpecialData(int id, int typeId, CheckerItemAttr attr);

    const std::vector<ItemCount>& Needs() const { return needs; }
    /// How many of each need are still missing.
    const std::vector<int>& CurDrops() const { return Attr.Drop_Num; }
    /// Its picture while it produces.
    const std::string& ChangeImage() const;

    /// False for an item that it doesn't miss.
    bool AddOneNeed(int itemId);
    bool FullNeed() const;
    /// The share of its needs that has been delivered.
    float Progree() const;

    void SetCanDrop();
    /// May turn it into another box.
    void SetCanNeed();

private:
    void InitRows();

    std::vector<ItemCount> needs;
};

} // namespace Lumbrook
