/*
 * Keeps both phases of a special box in one list of saved counters: missing needs while the stock
 * is 0, and the bag of drops otherwise. SetCanDrop and SetCanNeed switch the phase and refill the
 * counters to match.
 */
#include "board/pieces/TileSpecialData.h"

#include "framework/Shorthands.h"

#include <algorithm>

namespace Lumbrook {

TileSpecialData::TileSpecialData(int id, int typeId, CheckerItemAttr attr) : TileDropData(id, typeId, std::move(attr))
{
    InitRows();
    // A half-fed box has a counter for each need, even those down to 0, so its progress is kept.
    if (SaveNum() == 0 && CurDrops().size() != needs.size())
        Count(needs);
}

void TileSpecialData::InitRows()
{
    const DRSpecialBox& box = Pellfold::Table<DRSpecialBox>()[ItemId()];
    needs = box.Needs();
    InitDrop(box.ChangeId);
}

const std::string& TileSpecialData::ChangeImage() const
{
    return Pellfold::Table<DRItem>()[resTable->Id].Image;
}

bool TileSpecialData::AddOneNeed(int itemId)
{
    for (size_t i = 0; i < needs.size(); ++i) {
        if (int& missing = Attr.Drop_Num[i]; needs[i].x == itemId && missing > 0) {
            --missing;
            return true;
        }
    }
    return false;
}

bool TileSpecialData::FullNeed() const
{
    return std::ranges::none_of(CurDrops(), [](int missing) { return missing > 0; });
}

float TileSpecialData::Progree() const
{
    int missing = 0;
    int allNeed = 0;
    for (size_t i = 0; i < needs.size(); ++i) {
        missing += CurDrops()[i];
        allNeed += needs[i].y;
    }
    // With 5 needed and 2 missing this is 1 - 2/5 = 0.6.
    return 1 - static_cast<float>(missing) / static_cast<float>(allNeed);
}

void TileSpecialData::SetCanDrop()
{
    Attr.SavedItemNum = MinNum();
    ResetDrop();
}

void TileSpecialData::SetCanNeed()
{
    if (ChangeToId() > 0)
        ChangeId(ChangeToId());
    // The id may just have changed, so the rows are read again before the needs are counted.
    InitRows();
    Count(needs);
}

} // namespace Lumbrook
