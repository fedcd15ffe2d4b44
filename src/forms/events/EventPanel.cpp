/*
 * Keeps the level badge and reward hint of a timed event up to date, and flies a star from an
 * order to the badge. Open keeps only the event's address, so the event has to outlive the panel's
 * use of it. The badge is redrawn through ReflashScoreInfo, which the star's arrival also calls.
 */
#include "forms/events/EventPanel.h"

#include "engine/scene/Tweens.h"
#include "framework/Messages.h"
#include "meta/events/TimedEvent.h"

namespace Lumbrook {
namespace {

constexpr float StarFlightTime = 0.5f;

} // namespace

Tween FlyStar(Node& star, const Node& from, Vec3 to, std::function<void()> onArrival)
{
    star.SetActive(true);
    star.SetWorldPosition(from.WorldPosition());
    // `star` is captured by reference and has to outlive the flight; `onArrival` is copied.
    return Tweens::MoveWorld(star, to, StarFlightTime).With(Ease::InBack).Then([&star, onArrival] {
        star.SetActive(false);
        onArrival();
    });
}

void EventPanel::Open(const TimedEvent& timedEvent)
{
    event = &timedEvent;
    Subscribe<BranchRewardTipEventArgs>([this] { HasReward.SetActive(event->HasReward()); });
    StarImage.SetActive(false);
    RewardView.Open(&TaskScroll);
    ReflashScoreInfo();
}

void EventPanel::ReflashScoreInfo() const
{
    Progress.Show(*event);
    HasReward.SetActive(event->HasReward());
}

void EventPanel::ShowExpEffect(const Node& from, std::function<void()> onArrival)
{
    // A star that is still on its way starts again, for both deliveries.
    StarImage.KillTweens();
    Play(FlyStar(StarImage, from, StarPosition.WorldPosition(), [this, onArrival] {
        ReflashScoreInfo();
        onArrival();
    }));
}

} // namespace Lumbrook
