/*
 * Fills the level track of a timed event and handles the claims of its rows. A claim runs from a
 * row's click to GetReward, which grants the reward only if the event agrees. Derived forms supply
 * the event and the purchase of the pass; SetTicketLevel redraws the rows from the event's present
 * state.
 */
#include "forms/events/EventTrackForm.h"

#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "meta/economy/GameManager.h"

#include <algorithm>

namespace Lumbrook {
namespace {

/// The share of the list that each level moves it by, so that it is at its end from level 8.
constexpr float ScrollPerLevel = 160.f / 1240;

} // namespace

EventTrackForm::EventTrackForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", &EventTrackForm::CloseBtnClick);
}

void EventTrackForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    Progress.Show(Event());
    TimeText.SetText(TimeUtility::SecToHourString(Event().SecondsLeft()));
    SetTicketLevel();
    // The position runs from 1 at the start to 0 at the end: level 4 gives 1 - 640/1240, about
    // 0.48, and level 8 is capped, as 1280/1240 is over 1.
    scrollRect.SetVerticalNormalizedPosition(1 - std::min(static_cast<float>(Event().Level()) * ScrollPerLevel, 1.f));
}

void EventTrackForm::SetTicketLevel()
{
    BuyBtnObj.SetActive(!Event().HasTicket());
    BuyDoneObj.SetActive(Event().HasTicket());
    for (EventLevel& row : branchLevels)
        row.Init(Event());
}

void EventTrackForm::GetReward(int level, RewardKind kind, const Image& picture)
{
    if (Event().GetReward(level, kind))
        Grant(Event().RewardOf(level, kind), picture);
}

void EventTrackForm::Grant(const TrackReward& reward, const Image& picture)
{
    GameMain::GameManager().Grant({reward.id, reward.count}, picture.WorldPosition());
}

void EventTrackForm::BuyBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    BuyPass();
}

} // namespace Lumbrook
