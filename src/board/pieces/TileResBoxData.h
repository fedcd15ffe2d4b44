// The record of a generator.
#pragma once

#include "board/pieces/TileDropData.h"

#include <algorithm>

namespace Lumbrook {

/// With stock, ColdTime is when the unit now being made was begun; with none, when the cooldown ends.
class TileResBoxData : public TileDropData {
public:
    TileResBoxData(int id, int typeId, CheckerItemAttr attr, int carried);

    ResBoxType ResType() const { return resTable->ResBoxType; }
    /// Seconds for each unit.
    int DropTime() const { return std::max(1, resTable->UnitDropTime); }
    int SpeedupPrice() const { return resTable->SpeedUpPrice; }
    bool CanShowAds() const { return resTable->CanWatchAd; }
};

} // namespace Lumbrook
