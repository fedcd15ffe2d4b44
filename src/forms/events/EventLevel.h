// One row of a track: its level between the free reward and the pass reward.
#pragma once

#include "forms/events/EventReward.h"

namespace Lumbrook {

class EventLevel : public View {
public:
    /// The row's place in the list is its level.
    EventLevel(Mount mount, const EventReward::ClaimAction& claim)
        : View(mount), NormalReward(Part("NormalReward"), level, RewardKind::Normal, claim),
          TicketReward(Part("TicketReward"), level, RewardKind::Ticket, claim)
    {
        Bind<Label>("LevelText").SetNumber(level);
    }

    void Init(const TimedEvent& event)
    {
        UnlockBg.SetActive(event.Level() >= level);
        NormalReward.Init(event);
        TicketReward.Init(event);
    }

private:
    int level = Root().SiblingIndex();
    Node& UnlockBg = Bind("UnlockBg");
    EventReward NormalReward;
    EventReward TicketReward;
};

} // namespace Lumbrook
