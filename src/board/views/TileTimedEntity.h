// What generators and chests share: a wait that shows as a little clock, and that diamonds cut short.
#pragma once

#include "board/views/TileEntity.h"

namespace Lumbrook {

class TileTimedEntity : public TileEntity {
public:
    using TileEntity::TileEntity;

    /// The seconds left to wait; 0 when there is no wait.
    int CurColdTime() const { return curColdTime; }
    /// The diamonds that the rest of the wait costs: at least one.
    int SpeedPrice() const;
    /// Ends the wait, if there is one.
    void SpeedUp();

protected:
    struct Wait {
        int seconds;
        int price;
    };

    /// The wait from its very beginning.
    virtual Wait WholeWait() const = 0;
    /// `overshoot` is how many seconds ago it ran out.
    virtual void OnWaitOver(int64_t overshoot) = 0;

    void StartTime(int64_t seconds);
    void OnAttached(EntityLogic&) override { ShowTimeLeft(); }

private:
    void TimerAction(int elapsed);
    void EndWait(int overshoot);
    void ShowTimeLeft() const;

    OverlaySlot timerEntity;
    Job ColdTimer;
    int curColdTime = 0;
};

} // namespace Lumbrook
