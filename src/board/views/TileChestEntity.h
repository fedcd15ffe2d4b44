// A chest, which gives a drop for each tap once it is open, and goes with the last.
#pragma once

#include "board/pieces/TileChestData.h"
#include "board/views/TileTimedEntity.h"

namespace Lumbrook {

class TileChestEntity : public TileTimedEntity {
public:
    using TileTimedEntity::TileTimedEntity;

    /// It takes time to open, and the player has yet to start that.
    bool IsNeedOpen() const { return OpenNeedTime() > 0 && ChestData().ColdTime() == 0; }
    int OpenNeedTime() const { return ChestData().OpenTime(); }

    void OpenChest();
    void Click() override;

private:
    TileChestData& ChestData() const { return static_cast<TileChestData&>(TileData()); }

    void StartWorking() override;
    Wait WholeWait() const override { return {OpenNeedTime(), ChestData().SpeedPrice()}; }
    void OnWaitOver(int64_t overshoot) override;

    void BecomeOpen();
    void GetChestReward(BoardTile& target);

    OverlaySlot openEntity;
    bool canOpen = false;
};

} // namespace Lumbrook
