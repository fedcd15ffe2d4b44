/*
 * Shows the open treasure order and, a second after its delivery, hides the card, opens the shovel
 * form and looks for the next order.
 */
#include "forms/board/orders/TreasureTaskView.h"

#include "board/BoardMainManager.h"
#include "framework/GameMain.h"
#include "framework/ui/UIExtension.h"

namespace Lumbrook {
namespace {

constexpr float FlightTime = 1;

} // namespace

void TreasureTaskView::Init()
{
    if (!IsLeaving())
        SetItemView();
}

void TreasureTaskView::SetItemView()
{
    task = GameMain::BoardMain().GetTaskTreasure();
    if (task)
        ShowOrder(*task, TaskTreasure::RewardKeys);
    else
        SetActive(false);
}

void TreasureTaskView::OnReflash()
{
    // The task can't be null here: without one SetItemView hides the card, and Reflash skips
    // hidden cards.
    if (ReflashNeeds(*task))
        Root().SetSiblingIndex(0);
}

bool TreasureTaskView::Deliver(NeedImages images)
{
    return GameMain::BoardMain().DoneTreasure(*task, images);
}

Routine TreasureTaskView::Leave()
{
    co_await Seconds{FlightTime};
    SetActive(false);
    UIExtension::OpenUIForm(UIFormId::GetShovelForm);
    // Called directly because Init does nothing while this routine is running.
    SetItemView();
}

} // namespace Lumbrook
