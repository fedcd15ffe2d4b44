// A piece that pays its reward when it is tapped while selected.
#pragma once

#include "board/views/TileEntity.h"

namespace Lumbrook {

class TileRewardEntity : public TileEntity {
public:
    using TileEntity::TileEntity;

    void Click() override;

private:
    TileRewardData& RewardData() const { return static_cast<TileRewardData&>(TileData()); }
};

} // namespace Lumbrook
