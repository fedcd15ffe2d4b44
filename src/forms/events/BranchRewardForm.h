// A branch's track, whose pass is a store product and whose bridge items lead home to the map.
#pragma once

#include "forms/events/BranchCover.h"
#include "forms/events/EventTrackForm.h"

namespace Lumbrook {

class BranchRewardForm : public EventTrackForm {
public:
    using EventTrackForm::EventTrackForm;

private:
    void OnOpen(const Argument& userData) override;
    TimedEvent& Event() const override;
    void BuyPass() override;
    void Grant(const TrackReward& reward, const Image& picture) override;

    BranchCover Cover{Part("Header")};
};

} // namespace Lumbrook
