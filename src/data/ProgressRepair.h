// Makes a loaded save safe to play, whatever a damaged disk, an editor or older tables have left in it.
#pragma once

#include "data/Records.h"

#include <map>

namespace Engine {
class DataTableService;
}

namespace Lumbrook {

/// Records that couldn't be read, and whose defaults would cost the player what the rest of the save proves theirs.
struct LostRecords {
    bool guide = false;
    bool companions = false;
};

/// The largest count that one reward of any table row gives: the rows of levels, companions, tracks, chests, the
/// shop, gifts, the sign-in week, the wheel, story tasks and companion orders.
class GrantLimits {
public:
    explicit GrantLimits(const Engine::DataTableService& tables);

    /// By reward type below GameConstant::FirstItemId, else of any item; 0 for what nothing gives.
    int Most(int rewardId) const;

private:
    template <class Row>
    void NoteRows(const Engine::DataTableService& tables, auto&& rewardsOf);
    void Note(ItemCount reward);

    std::map<int, int> mostByType;
    int mostPieces = 1; // an activity order's prize is one piece
};

/// Afterwards every id has its row, every list its length and every number its range, and there is a way to play on.
void RepairProgress(Progress& progress, const Engine::DataTableService& tables, LostRecords lost = {});

} // namespace Lumbrook
