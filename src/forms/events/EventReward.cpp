/*
 * Draws one reward of a level track and works out from the event whether it can be claimed. The
 * state is kept between clicks, so Init has to run again when the level or the pass changes. A
 * click on a claimable reward goes on to the owner's action.
 */
#include "forms/events/EventReward.h"

#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"

#include <fmt/format.h>

namespace Lumbrook {
namespace {

/// The frames are numbered from the grandest.
constexpr int PlainestFrame = 7;

// The missing pass outranks the level: a ticket reward of level 9 is Locked, not Normal, for a
// player at level 3 without the pass.
RewardState StateOf(const TimedEvent& event, int level, RewardKind kind)
{
    if (kind == RewardKind::Ticket && !event.HasTicket())
        return RewardState::Locked;
    if (level > event.Level())
        return RewardState::Normal;
    return event.CanClaim(level, kind) ? RewardState::Claim : RewardState::Claimed;
}

} // namespace

EventReward::EventReward(Mount mount, int level, RewardKind kind, ClaimAction rAction)
    : View(mount), level(level), kind(kind), rAction(std::move(rAction))
{
}

void EventReward::Init(const TimedEvent& event)
{
    const TrackReward reward = event.RewardOf(level, kind);
    RewardImage.sprite = UIHelper::GetRewardSprite(reward.id);
    RewardNum.SetText(fmt::format("x{}", reward.count));
    // Quality 0 gives UI_PicFrame_7 and quality 2 gives UI_PicFrame_5.
    BgImage.sprite = ArtExtension::GetUISprite(fmt::format("UI_PicFrame_{}", PlainestFrame - reward.quality));
    SetState(StateOf(event, level, kind));
}

void EventReward::SetState(RewardState newState)
{
    state = newState;
    LockObj.SetActive(state == RewardState::Locked);
    ClaimedObj.SetActive(state == RewardState::Claimed);
    ClaimBtnObj.SetActive(state == RewardState::Claim);
}

void EventReward::ClaimBtnClick()
{
    if (state == RewardState::Locked) {
        UIExtension::OpenTipForm("Need Golden Pass");
    } else if (state == RewardState::Claim) {
        SoundExtension::PlayUISound(SoundID::UI_GetReward);
        // Marked before the action runs, so a second click finds nothing to claim.
        SetState(RewardState::Claimed);
        rAction(level, kind, RewardImage);
    }
}

} // namespace Lumbrook
