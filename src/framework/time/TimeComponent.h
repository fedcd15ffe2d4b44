// Whole-second timers on the real-time clock, which catch up in one call after time spent away.
#pragma once

#include "engine/core/Owner.h"
#include "framework/Namespaces.h"

namespace Pellfold {

class Timer {
public:
    /// Is told how many periods have passed, and must apply them all.
    using Action = std::function<void(int periods)>;

    static Timer Create(int first, int interval, Action action);

    void Update(double delta);

private:
    int mFirst = 0;
    int mInterval = 0;
    Action mIntervalAct;
    bool mFirstStart = false;
    double mTime = 0;
};

/// As an Owner, it also keeps the delays that must outlive whoever asked for them: `Game::Time().Delay(1, …)`.
class TimeComponent : public Owner {
public:
    TimeComponent();

    /// The timer runs until it is removed or its owner stops.
    Job AddTimer(const Owner& owner, Timer timer);
    static void RemoveTimer(const Job& timer) { timer.Stop(); }

private:
    struct Entry;

    void Update();

    std::vector<std::shared_ptr<Entry>> mTimers;
};

} // namespace Pellfold
