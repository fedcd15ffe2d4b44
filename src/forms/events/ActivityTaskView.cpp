/*
 * Shows one activity order and delivers it on a tap. A null task makes refreshes skip the card,
 * while the card itself stays active until the panel's TaskDone hides it, so the panel can't reuse
 * it during the delivery.
 */
#include "forms/events/ActivityTaskView.h"

#include "forms/events/ActivityTaskShow.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/events/ActivityManager.h"

namespace Lumbrook {

ActivityTaskView::ActivityTaskView(Mount mount, ActivityTaskShow& parentView) : View(mount), parentView(parentView) { }

void ActivityTaskView::Init(std::shared_ptr<TaskActivity> order)
{
    task = std::move(order);
    SetActive(true);
    Root().SetSiblingIndex(static_cast<int>(Root().Parent()->Children().size()));
    StarNumText.SetNumber(task->Score());
    MoneyImage.sprite = UIHelper::GetGameSprite(task->RewardItem());
    ImageViews.Init(*task);
    // Turned off before the refresh, so that an order which is ready from the start counts as
    // newly ready and moves to the head.
    DoneBtnObj.SetActive(false);
    Reflash();
}

void ActivityTaskView::Hide()
{
    task = nullptr;
    SetActive(false);
}

void ActivityTaskView::Reflash()
{
    if (!task)
        return;
    const bool canDone = ImageViews.Reflash(*task);
    if (canDone && !DoneBtnObj.Active())
        Root().SetSiblingIndex(0);
    DoneBtnObj.SetActive(canDone);
}

void ActivityTaskView::DoneBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    if (!GameMain::ActivityManager().DoneTask(task, ImageViews.Images()))
        return Reflash();

    // Cleared before the delay, or the panel's repeating refresh could turn the button on again.
    task = nullptr;
    DoneBtnObj.SetActive(false);
    Delay(ActivityManager::DeliveryTime, [this] {
        parentView.TaskDone(*this);
        SoundExtension::PlayUISound(SoundID::UI_TaskDone);
    });
}

} // namespace Lumbrook
