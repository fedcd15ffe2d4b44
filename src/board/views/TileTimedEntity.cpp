/*
 * Counts down a wait that the subclass describes in WholeWait and follows up in OnWaitOver.
 * Running out and being hurried both lead to EndWait, which clears the timer and its clock before
 * the subclass acts, so that it may start something new.
 */
#include "board/views/TileTimedEntity.h"

#include "board/overlays/Overlays.h"
#include "framework/time/TimeComponent.h"

#include <algorithm>
#include <limits>

namespace Lumbrook {

int TileTimedEntity::SpeedPrice() const
{
    // If a whole wait of 600 seconds costs 30, the last 90 cost 30 * 90 / 600 = 4, rounded down.
    const auto [seconds, price] = WholeWait();
    // A clock that was set back leaves more than a whole wait to go, which is no reason to charge more.
    return std::max(1, static_cast<int>(int64_t{price} * std::min(curColdTime, seconds) / std::max(1, seconds)));
}

void TileTimedEntity::SpeedUp()
{
    if (ColdTimer.Running())
        EndWait(0);
}

void TileTimedEntity::StartTime(int64_t seconds)
{
    curColdTime = static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
    ColdTimer = Game::Time().AddTimer(*this, Timer::Create(1, 1, [this](int elapsed) { TimerAction(elapsed); }));
    timerEntity.Set(true, ShowPicTimer, *this);
}

void TileTimedEntity::TimerAction(int elapsed)
{
    curColdTime -= elapsed;
    // With 1 second left and 4 elapsed, the count is -3 and the overshoot 3.
    if (curColdTime > 0)
        ShowTimeLeft();
    else
        EndWait(-curColdTime);
}

void TileTimedEntity::EndWait(int overshoot)
{
    curColdTime = 0;
    ColdTimer.Stop();
    timerEntity.Clear();
    OnWaitOver(overshoot);
}

void TileTimedEntity::ShowTimeLeft() const
{
    if (const auto* clock = timerEntity.Find<PicTimerEntity>())
        clock->SetValue(static_cast<float>(curColdTime) / static_cast<float>(WholeWait().seconds));
}

} // namespace Lumbrook
