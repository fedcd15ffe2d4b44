/*
 * Answers questions about the day and writes out durations, all in whole seconds. Now is the local
 * clock's reading, so days begin at local midnight, and times passed in must be local too.
 */
#include "framework/time/TimeUtility.h"

#include "framework/Game.h"

#include <fmt/core.h>

namespace Pellfold::TimeUtility {
namespace {

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 3600;

} // namespace

int64_t currentTimeSecs()
{
    return Game::Clock().LocalSeconds();
}

DateTime SecsToDateTime(int64_t secs)
{
    return DateTime::FromSeconds(secs);
}

DateTime GetToday()
{
    return SecsToDateTime(currentTimeSecs());
}

bool IsToday(int64_t secs)
{
    // Two times are on the same day when whole-day division gives the same number: 86399 gives 0
    // and 86400 gives 1.
    return secs / SecondsPerDay == currentTimeSecs() / SecondsPerDay;
}

int64_t DayLater(int days)
{
    return currentTimeSecs() + days * SecondsPerDay;
}

int64_t HourLater(int hours)
{
    return currentTimeSecs() + hours * Hour;
}

std::string SecToTime(int secs)
{
    return SecToMinSec(secs);
}

std::string SecToMinSec(int64_t secs)
{
    // Minutes don't wrap into hours: 3600 gives "60:00".
    return fmt::format("{:02}:{:02}", secs / Minute, secs % Minute);
}

std::string SecToHour(int64_t secs)
{
    // 3725 gives "01:02:05".
    return fmt::format("{:02}:{}", secs / Hour, SecToMinSec(secs % Hour));
}

std::string SecToHourString(int64_t secs)
{
    // Minutes are dropped: 90000 gives "1d 1h", and so does 93000.
    return fmt::format("{}d {}h", secs / SecondsPerDay, secs % SecondsPerDay / Hour);
}

std::string SecToCountdown(int64_t secs)
{
    // The largest unit that applies picks the form, so a countdown passes from days to hours to
    // minutes.
    if (secs >= SecondsPerDay)
        return SecToHourString(secs);
    return secs >= Hour ? SecToHour(secs) : SecToMinSec(secs);
}

} // namespace Pellfold::TimeUtility
