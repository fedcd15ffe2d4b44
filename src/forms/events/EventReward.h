// One reward of a track, in its frame.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "meta/events/TimedEvent.h"

#include <functional>

namespace Lumbrook {

enum class RewardState {
    Locked, ///< for want of the pass
    Normal, ///< at a level not yet reached
    Claim,
    Claimed,
};

class EventReward : public View {
public:
    using ClaimAction = std::function<void(int level, RewardKind kind, const Image& picture)>;

    EventReward(Mount mount, int level, RewardKind kind, ClaimAction rAction);

    void Init(const TimedEvent& event);

private:
    void SetState(RewardState newState);
    void ClaimBtnClick();

    Button& BgImage = OnClick("", &EventReward::ClaimBtnClick);
    Image& RewardImage = Bind<Image>("RewardImage");
    Label& RewardNum = Bind<Label>("RewardNum");
    Node& LockObj = Bind("LockObj");
    Node& ClaimedObj = Bind("ClaimedObj");
    Node& ClaimBtnObj = Bind("ClaimBtnObj");

    int level;
    RewardKind kind;
    ClaimAction rAction;
    RewardState state = RewardState::Normal;
};

} // namespace Lumbrook
