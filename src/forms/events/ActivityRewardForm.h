// The activity's track, whose pass costs diamonds.
#pragma once

#include "forms/events/EventTrackForm.h"

namespace Lumbrook {

class ActivityRewardForm : public EventTrackForm {
public:
    static constexpr int Price = 200;

    explicit ActivityRewardForm(Mount mount);

private:
    TimedEvent& Event() const override;
    void BuyPass() override;
};

} // namespace Lumbrook
