// Makes a loaded save safe to play, whatever a damaged disk, an editor or older tables have left in it.
#pragma once

#include "data/Records.h"

namespace Engine {
class DataTableService;
}

namespace Lumbrook {

/// Records that couldn't be read, and whose defaults would cost the player what the rest of the save proves theirs.
struct LostRecords {
    bool guide = false;
    bool companions = false;
};

/// Afterwards every id has its row, every list its length and every number its range, and there is a way to play on.
void RepairProgress(Progress& progress, const Engine::DataTableService& tables, LostRecords lost = {});

} // namespace Lumbrook
