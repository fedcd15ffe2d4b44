/*
 * Shows the daily order with its countdown, and hides the card when the order is missing, expired
 * or delivered.
 */
#include "forms/board/orders/DailyTaskView.h"

#include "board/BoardMainManager.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/assets/ArtComponent.h"
#include "framework/time/TimeUtility.h"

namespace Lumbrook {
namespace {

constexpr float LingerTime = 0.5f;

} // namespace

void DailyTaskView::Init()
{
    // The card shares ownership, so the order stays alive here even after the board drops it.
    task = GameMain::BoardMain().GetTaskDaily();
    if (!task)
        return SetActive(false);
    RoleImage.Show(ArtExtension::GetUISprite(GameConstant::RoleTaskHead[task->RoleId()]));
    ShowOrder(*task, task->RewardFavor());
    Reflash();
}

void DailyTaskView::OnReflash()
{
    // An expired order is removed from the board before its needs are looked at.
    if (task->SecondsLeft() == 0) {
        GameMain::BoardMain().RemoveDaily();
        return SetActive(false);
    }
    TimeText.SetText(TimeUtility::SecToMinSec(task->SecondsLeft()));
    // Moves the card to the front of its row when ReflashNeeds reports true.
    if (ReflashNeeds(*task))
        Root().SetSiblingIndex(0);
}

bool DailyTaskView::Deliver(NeedImages images)
{
    return GameMain::BoardMain().DoneDaily(*task, images);
}

Routine DailyTaskView::Leave()
{
    // The card stays for half a second after delivery before it goes.
    co_await Seconds{LingerTime};
    SetActive(false);
}

} // namespace Lumbrook
