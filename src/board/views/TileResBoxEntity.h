// A generator, which produces for energy and makes new stock as time passes, also while the game is closed.
#pragma once

#include "board/pieces/TileResBoxData.h"
#include "board/views/TileTimedEntity.h"

namespace Lumbrook {

class TileResBoxEntity : public TileTimedEntity {
public:
    using TileTimedEntity::TileTimedEntity;

    TileResBoxData& ResData() const { return static_cast<TileResBoxData&>(TileData()); }
    bool CanShowAds() const { return ResData().CanShowAds(); }

    void Click() override;

private:
    void StartWorking() override;
    void MoveEnd() override { AutoDrop(); }
    Wait WholeWait() const override;
    void OnWaitOver(int64_t overshoot) override;

    void InitNormal();
    /// Adds the units that take so long to make, and goes on with the one that is left unfinished.
    void Produce(int64_t seconds);
    void PreTimerAction(int elapsed);
    void StopProducing();

    void GetOneRes(BoardTile& target);
    void CheckNum();
    void UseUp() const;
    void AutoDrop();
    void AutoDropSoon();
    void ShowOutPut();

    OverlaySlot outPutEntity;
    Job PreTimer;
    int curPreTime = 0; ///< the seconds left on the unit being made, or 0
};

} // namespace Lumbrook
