/*
 * Writes a timed event's level and experience into its texts and bar.
 */
#include "forms/events/EventProgress.h"

#include "meta/events/TimedEvent.h"

#include <fmt/format.h>

#include <algorithm>

namespace Lumbrook {

void EventProgress::Show(const TimedEvent& event) const
{
    Show(event.Level(), event.CurExp(), event.CurMaxExp());
}

void EventProgress::Show(int level, int exp, int maxExp) const
{
    LevelText.SetNumber(level);
    ExpText.SetText(fmt::format("{}/{}", exp, maxExp));
    // 30 of 40 fills 0.75 of the bar, 50 of 40 stops at 1, and a maximum of 0 leaves it empty.
    LevelImage.fillAmount = maxExp > 0 ? static_cast<float>(std::min(exp, maxExp)) / static_cast<float>(maxExp) : 0;
}

} // namespace Lumbrook
