/*
 * Checks time handling first on its own and then in a launched game. A timer is fed frames by
 * hand, the conversions between seconds, dates and display text are compared at the values where
 * they roll over, and a running game is sent away for weeks to see what its timers and pause
 * listeners are told.
 */
#include "framework/Game.h"
#include "framework/time/TimeComponent.h"
#include "framework/time/TimeUtility.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

using testing::ElementsAre;

TEST(TimerTest, ReportsWholePeriodsAndKeepsTheFraction)
{
    struct Case {
        int first, interval;
        std::vector<double> frames;
        std::vector<int> periods; // for each frame
    };
    // In the third case a first delay of 0 is due on the first frame, and the next 4 seconds cross
    // the marks at 2 and 4. In the last, an interval of 0 makes a timer that fires once, so 50
    // more seconds give nothing.
    for (const Case& expected : std::vector<Case>{{1, 1, {0.5, 0.5, 0.5, 0.5}, {0, 1, 0, 1}},
                                                  {1, 1, {3.75, 0.25}, {3, 1}},
                                                  {0, 2, {0.1, 4}, {1, 2}},
                                                  {1, 0, {1, 50}, {1, 0}}}) {
        std::vector<int> periods;
        Timer timer = Timer::Create(expected.first, expected.interval, [&](int count) { periods.back() = count; });
        for (const double frame : expected.frames) {
            // The callback overwrites this 0, so a frame without a call stays 0 and 3.75 seconds
            // must arrive as one call with 3, not three calls with 1.
            periods.push_back(0);
            timer.Update(frame);
        }
        EXPECT_EQ(periods, expected.periods);
    }
}

TEST(TimeUtilityTest, CountsFromTheYearOneAndFormatsDurations)
{
    EXPECT_EQ(DateTime{}.ToSeconds(), 0);
    EXPECT_EQ((DateTime{2000, 1, 1}.ToSeconds()), 63082281600);
    EXPECT_EQ(TimeUtility::SecsToDateTime(63082281599).year, 1999);
    EXPECT_EQ(TimeUtility::SecToMinSec(3600), "60:00");
    EXPECT_EQ(TimeUtility::SecToHour(3661), "01:01:01");
    EXPECT_EQ(TimeUtility::SecToHourString(90000), "1d 1h");
    // The form changes at exactly one hour and one day. From a day on, minutes are dropped:
    // 5,325,633 seconds are 61 days, 15 hours and some 20 minutes.
    for (const auto& [seconds, text] :
         {std::pair{3599, "59:59"}, std::pair{3600, "01:00:00"}, std::pair{86399, "23:59:59"},
          std::pair{86400, "1d 0h"}, std::pair{88760 * 60 + 33, "61d 15h"}})
        EXPECT_EQ(TimeUtility::SecToCountdown(seconds), text) << seconds;
}

using TimeTest = GameTest;

TEST_F(TimeTest, TimersCatchUpOnWeeksAwayStayPreciseAndEndWithTheirOwner)
{
    // This is 3,024,000 seconds, where a float moves in steps of 0.25, too coarse to add up
    // frames.
    constexpr int Weeks = 5 * 7 * 86400;
    Launch();
    Owner owner;
    std::vector<int> calls;
    std::vector<std::pair<bool, int>> pauses;
    Game::Time().AddTimer(owner, Timer::Create(1, 1, [&](int periods) { calls.push_back(periods); }));
    Game::PauseEvent().Add(
        owner, [&](bool paused, double away) { pauses.emplace_back(paused, paused ? 0 : std::lround(away)); });
    const int64_t today = TimeUtility::currentTimeSecs();

    game->Away(Weeks);
    game->Wait(2.5);
    owner.StopAll();
    game->Wait(2);

    EXPECT_THAT(calls, ElementsAre(Weeks, 1, 1));
    EXPECT_THAT(pauses, ElementsAre(std::pair(true, 0), std::pair(false, Weeks)))
        << "focus and background are one pause";
    EXPECT_FALSE(TimeUtility::IsToday(today));
}

} // namespace
} // namespace Lumbrook
