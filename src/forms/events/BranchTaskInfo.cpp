/*
 * Shows the running branch's current order and delivers it, on the board or in the story book.
 * After a delivery ShowNextTask draws the following order and then tells the owner: at once in the
 * story book, after a second on the board.
 */
#include "forms/events/BranchTaskInfo.h"

#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"
#include "meta/events/BranchManager.h"

namespace Lumbrook {
namespace {

/// The seconds that the card waits for its pieces.
constexpr float DeliveryTime = 1;

} // namespace

BranchTaskInfo::BranchTaskInfo(Mount mount, Place place, std::function<void()> onDelivered)
    : View(mount), place(place), onDelivered(std::move(onDelivered))
{
}

void BranchTaskInfo::InitData()
{
    curTask = GameMain::BranchManager().CurTask();
    TaskObj.SetActive(curTask != nullptr);
    DoneObj.SetActive(GameMain::BranchManager().AllTaskDone());
    if (!curTask)
        return;
    TaskNameTxt.SetText(Localize(curTask->BranchTaskName()));
    TaskRewardNumTxt.SetNumber(curTask->BranchRewardExp());
    // A delivery on the board hides the button, so it has to be shown again for the next order.
    DoneBtn.SetActive(true);
    DoneBtn.interactable = ItemTaskList.Init(*curTask);
}

void BranchTaskInfo::Reflash()
{
    if (curTask)
        DoneBtn.interactable = ItemTaskList.Reflash(*curTask);
}

void BranchTaskInfo::DoBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    BranchManager& branch = GameMain::BranchManager();
    // If the order has changed since it was drawn, or the delivery is refused, the card is drawn
    // again from the manager.
    if (curTask != branch.CurTask() || !branch.DoBranch(ItemTaskList.Images(), place == Place::Board))
        return InitData();

    // While this is null, Reflash leaves the delivered card alone.
    curTask = nullptr;
    if (place == Place::StoryBook)
        return ShowNextTask();
    DoneBtn.SetActive(false);
    Delay(DeliveryTime, [this] { ShowNextTask(); });
}

void BranchTaskInfo::ShowNextTask()
{
    InitData();
    onDelivered();
}

} // namespace Lumbrook
