/*
 * Reads the machine's clocks and converts between calendar dates and seconds counted from year 1.
 * The C library counts from 1970, so each conversion shifts by SecondsBefore1970 on its way in or
 * out.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace Engine {
namespace {

constexpr int64_t SecondsBefore1970 = 719162 * SecondsPerDay;

double SecondsSinceBoot()
{
    timespec now{};
    // This clock goes on during suspend and ignores changes of the wall clock, as RealSeconds
    // promises.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

// Local seconds know no time zone, so the UTC conversions are the plain calendar arithmetic wanted here.
DateTime DateTime::FromSeconds(int64_t seconds)
{
    const std::time_t since1970 = seconds - SecondsBefore1970;
    std::tm t{};
    gmtime_r(&since1970, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

int64_t DateTime::ToSeconds() const
{
    // timegm carries fields that are out of range: 32 January becomes 1 February.
    std::tm t{.tm_sec = second,
              .tm_min = minute,
              .tm_hour = hour,
              .tm_mday = day,
              .tm_mon = month - 1,
              .tm_year = year - 1900};
    return timegm(&t) + SecondsBefore1970;
}

SystemClock::SystemClock() : start(SecondsSinceBoot()) { }

double SystemClock::RealSeconds() const
{
    return SecondsSinceBoot() - start;
}

int64_t SystemClock::LocalSeconds() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the zone's offset east of UTC at this moment, daylight saving included.
    return now + local.tm_gmtoff + SecondsBefore1970;
}

} // namespace Engine
