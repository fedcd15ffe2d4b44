// What the board HUD's panels of both timed events have: the level badge, the reward bar and the flying star.
#pragma once

#include "engine/runtime/View.h"
#include "forms/events/EventProgress.h"
#include "forms/widgets/MainRewardView.h"

#include <functional>

namespace Lumbrook {

class TimedEvent;

/// Shows `star` at `from`, flies it to a point of the interface, and hides it there.
Tween FlyStar(Node& star, const Node& from, Vec3 to, std::function<void()> onArrival);

class EventPanel : public View {
public:
    using View::View;

    void Close() { StopAll(); }

protected:
    /// How often, in seconds, the orders are compared with the board.
    static constexpr float ReflashPeriod = 0.5f;

    void Open(const TimedEvent& timedEvent);
    void ReflashScoreInfo() const;
    /// The badge catches up with a delivery only when the order's star lands on it.
    void ShowExpEffect(const Node& from, std::function<void()> onArrival);

    MainRewardView RewardView{Part("RewardView")};
    Node& StarPosition = Bind("StarPosition");

private:
    EventProgress Progress{Part("Badge")};
    Node& HasReward = Bind("HasReward");
    Widget& TaskScroll = Bind<Widget>("TaskScroll");
    Node& StarImage = Bind("FlyingStar");
    const TimedEvent* event = nullptr;
};

} // namespace Lumbrook
