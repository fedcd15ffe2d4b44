/*
 * Counts time for each timer and calls its action with the number of periods that have passed.
 * TimeComponent steps its entries once a frame, and each entry works out the real time since its
 * own last step and passes it to Timer.
 */
#include "framework/time/TimeComponent.h"

#include "engine/core/Clock.h"
#include "framework/Game.h"

namespace Pellfold {

// The action is first due after `first` seconds and then every `interval` seconds. An interval of
// zero makes it fire once.
Timer Timer::Create(int first, int interval, Action action)
{
    Timer timer;
    timer.mFirst = first;
    timer.mInterval = interval;
    timer.mIntervalAct = std::move(action);
    return timer;
}

void Timer::Update(double delta)
{
    if (!mIntervalAct)
        return;
    mTime += delta;
    int periods = 0;
    if (!mFirstStart) {
        if (mTime < mFirst)
            return;
        mFirstStart = true;
        mTime -= mFirst;
        periods = 1;
    }
    // With first 5, interval 10 and a delta of 27, 22 seconds remain after the first period. They
    // hold 2 more, so the action gets 3 in one call, and 2 seconds carry over.
    if (mInterval > 0) {
        const auto whole = static_cast<int>(mTime / mInterval);
        mTime -= static_cast<double>(whole) * mInterval;
        periods += whole;
    }
    if (periods > 0)
        mIntervalAct(periods);
}

/// Each timer has its own reading of the clock, so that one started on coming back isn't handed the time away.
struct TimeComponent::Entry final : Process {
    bool Step(float) override
    {
        const double now = Game::Clock().RealSeconds();
        timer.Update(now - std::exchange(lastReading, now));
        return true;
    }

    Timer timer;
    double lastReading = Game::Clock().RealSeconds();
};

TimeComponent::TimeComponent()
{
    EveryFrame([this](float) { Update(); });
}

Job TimeComponent::AddTimer(const Owner& owner, Timer timer)
{
    const auto& entry = mTimers.emplace_back(std::make_shared<Entry>());
    entry->owner = owner.Observe();
    entry->timer = std::move(timer);
    return Job(entry);
}

void TimeComponent::Update()
{
    std::erase_if(mTimers, [](const auto& entry) { return !entry->Running(); });
    // An action may add a timer and so make the vector grow, which an index survives and an
    // iterator wouldn't. The new timer waits for the next frame. Running is asked again because an
    // earlier action may have stopped this one.
    for (size_t i = mTimers.size(); i-- > 0;)
        if (mTimers[i]->Running())
            mTimers[i]->Step(0);
}

} // namespace Pellfold
