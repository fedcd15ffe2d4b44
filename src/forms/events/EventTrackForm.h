// The level track of a timed event. The two events differ only in how the pass is bought, and in the bridges.
#pragma once

#include "engine/ui/ScrollView.h"
#include "forms/events/EventLevel.h"
#include "forms/events/EventProgress.h"
#include "framework/ui/UGuiForm.h"

#include <deque>

namespace Lumbrook {

class EventTrackForm : public UGuiForm {
public:
    explicit EventTrackForm(Mount mount);

protected:
    virtual TimedEvent& Event() const = 0;
    virtual void BuyPass() = 0;
    virtual void Grant(const TrackReward& reward, const Image& picture);

    void OnOpen(const Argument& userData) override;
    /// Shows the rows and the pass as they now stand.
    void SetTicketLevel();

    Label& PriceText = Bind<Label>("PriceText");

private:
    void GetReward(int level, RewardKind kind, const Image& picture);
    void BuyBtnClick();

    EventProgress Progress{Part("Progress")};
    Label& TimeText = Bind<Label>("TimeText");
    Button& BuyBtnObj = OnClick("BuyBtn", &EventTrackForm::BuyBtnClick);
    Node& BuyDoneObj = Bind("BuyDoneObj");
    ScrollView& scrollRect = Bind<ScrollView>("scrollRect");
    std::deque<EventLevel> branchLevels = Each<EventLevel>(
        "branchLevels", [this](int level, RewardKind kind, const Image& picture) { GetReward(level, kind, picture); });
};

} // namespace Lumbrook
