/*
 * Runs the shared event track on the activity manager and sells its pass for diamonds.
 */
#include "forms/events/ActivityRewardForm.h"

#include "framework/GameMain.h"
#include "meta/economy/GameManager.h"
#include "meta/events/ActivityManager.h"

namespace Lumbrook {

ActivityRewardForm::ActivityRewardForm(Mount mount) : EventTrackForm(mount)
{
    PriceText.SetNumber(Price);
}

TimedEvent& ActivityRewardForm::Event() const
{
    return GameMain::ActivityManager();
}

void ActivityRewardForm::BuyPass()
{
    // The ticket follows only once the 200 diamonds are taken; a refused payment changes nothing
    // here.
    if (!GameMain::GameManager().ConsumeReward(RewardType::Diamond, Price, true))
        return;
    Event().BuyTicket();
    SetTicketLevel();
}

} // namespace Lumbrook
