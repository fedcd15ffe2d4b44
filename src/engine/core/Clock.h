// The two clocks of the outside world, real and simulated.
#pragma once

#include <cstdint>

namespace Engine {

inline constexpr int64_t SecondsPerDay = 86400;

/// A date and time of the local calendar.
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    /// To and from whole seconds since 0001-01-01 00:00.
    static DateTime FromSeconds(int64_t seconds);
    int64_t ToSeconds() const;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since start-up. Never jumps, and keeps counting while the machine sleeps.
    virtual double RealSeconds() const = 0;
    /// The wall clock, in local seconds since 0001-01-01 00:00.
    virtual int64_t LocalSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double RealSeconds() const override;
    int64_t LocalSeconds() const override;

private:
    double start = 0;
};

class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(const DateTime& start) : wallAtStart(start.ToSeconds()) { }

    double RealSeconds() const override { return elapsed; }
    int64_t LocalSeconds() const override { return wallAtStart + static_cast<int64_t>(elapsed); }

    void Advance(double seconds) { elapsed += seconds; }
    /// Someone sets the wall clock; no time passes.
    void Shift(int64_t seconds) { wallAtStart += seconds; }

private:
    int64_t wallAtStart;
    double elapsed = 0;
};

} // namespace Engine
