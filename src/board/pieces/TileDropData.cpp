/*
 * Draws items from a bag whose remaining counts are saved with the piece, while the items
 * themselves come from its table row.
 */
#include "board/pieces/TileDropData.h"

#include "engine/core/Random.h"
#include "framework/Shorthands.h"

#include <numeric>

namespace Lumbrook {

int TileDropData::RandomOneDrop()
{
    std::vector<int>& bag = Attr.Drop_Num;
    // Counters are matched to the row's entries by index, so a list of another length is refilled,
    // as an empty bag is.
    if (bag.size() != drops.size() || std::reduce(bag.begin(), bag.end()) == 0)
        ResetDrop();
    const int drawn = Game::Random().Weighted(bag);
    if (drawn < 0)
        return 0;
    --bag[drawn];
    return drops[drawn].x;
}

void TileDropData::InitDrop(int resBoxId)
{
    resTable = &Pellfold::Table<DRResBox>()[resBoxId];
    drops = resTable->Drops();
}

void TileDropData::Count(const std::vector<ItemCount>& entries)
{
    Attr.Drop_Num.clear();
    for (const ItemCount entry : entries)
        Attr.Drop_Num.push_back(entry.y);
}

} // namespace Lumbrook
