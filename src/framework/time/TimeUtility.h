// Game time, in which every stored moment is kept: whole local wall-clock seconds since 0001-01-01.
#pragma once

#include "engine/core/Clock.h"
#include "framework/Namespaces.h"

#include <string>

namespace Pellfold::TimeUtility {

int64_t currentTimeSecs();
DateTime SecsToDateTime(int64_t secs);
DateTime GetToday();
bool IsToday(int64_t secs);
int64_t DayLater(int days);
int64_t HourLater(int hours);

std::string SecToTime(int secs);           ///< 75:05
std::string SecToMinSec(int64_t secs);     ///< 75:05
std::string SecToHour(int64_t secs);       ///< 01:15:05
std::string SecToHourString(int64_t secs); ///< 2d 5h
/// A countdown that may run for days, read as the game's other timers of its length: 45:05, 05:12:30, 2d 5h.
std::string SecToCountdown(int64_t secs);

} // namespace Pellfold::TimeUtility
