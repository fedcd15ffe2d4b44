/*
 * Drives a strip card through two states: an order to deliver and, after a dismissal, a countdown
 * to a new order. Init picks the state from the order itself, and OnReflash later moves a newly
 * ready order forward or updates the countdown. After a delivery, Leave plays the effects and
 * hides the card. A hidden card is spare and can be given another order, so a callback that
 * returns later has to check which order the card holds.
 */
#include "forms/board/orders/NormalTaskView.h"

#include "board/BoardMainManager.h"
#include "forms/board/orders/MainTaskShow.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/UIHelper.h"
#include "meta/economy/GameManager.h"
#include "services/AdsExtension.h"

#include <limits>

namespace Lumbrook {
namespace {

constexpr int DismissOpenLevel = 4;
constexpr int SkipWaitDiamonds = 5;
/// The two places before it are the daily and the treasure card's.
constexpr int FirstMainPlace = 2;
constexpr float FlightTime = 1;

} // namespace

NormalTaskView::NormalTaskView(Mount mount, MainTaskShow& strip) : OrderCard(mount, {0, 130, 180, 230}), mainShow(strip)
{
    OnClick("CloseBtn", &NormalTaskView::CloseBtnClick);
    OnClick("SpeedBtn", &NormalTaskView::SpeedBtnClick);
    OnClick("AdsBtn", &NormalTaskView::AdsBtnClick);
    Bind<Label>("SpeedDiamondText").SetNumber(SkipWaitDiamonds);
}

void NormalTaskView::Init(std::shared_ptr<TaskNormal> order)
{
    taskNormal = std::move(order);
    // Runs for a dismissed order too, because this is what activates the card, and Reflash does
    // nothing on a hidden one. SetTimeView then replaces the width set here.
    ShowOrder(*taskNormal, taskNormal->RewardExp());
    if (taskNormal->IsDismissed())
        return SetTimeView();
    ShowWaiting(false);
    CloseBtnObj.SetActive(GameMain::GameManager().Level() >= DismissOpenLevel);
    if (CanDone())
        MoveForward();
    else
        MoveToEnd();
}

void NormalTaskView::SetTimeView()
{
    ShowWaiting(true);
    TaskParent.SetWidth(Width.back());
    MoveToEnd();
    Reflash();
}

void NormalTaskView::ShowWaiting(bool waiting) const
{
    TaskView.SetActive(!waiting);
    NewTaskView.SetActive(waiting);
}

void NormalTaskView::MoveForward()
{
    Root().SetSiblingIndex(FirstMainPlace);
    UIHelper::GameDeliverPos().Set(DoneBtnObj);
}

void NormalTaskView::MoveToEnd() const
{
    Root().SetSiblingIndex(std::numeric_limits<int>::max());
}

void NormalTaskView::OnReflash()
{
    // Only a dismissed order reads the clock. With 90 seconds left the text is updated; at 0 or
    // below the wait is over and the card is given up.
    if (!taskNormal->IsDismissed()) {
        // True only on the change to ready, so a card that is already ready keeps its place on
        // later refreshes.
        if (ReflashNeeds(*taskNormal))
            MoveForward();
    } else if (const int64_t left = taskNormal->Time() - TimeUtility::currentTimeSecs(); left > 0) {
        TimeText.SetText(TimeUtility::SecToMinSec(left));
    } else {
        RemoveTask();
    }
}

bool NormalTaskView::Deliver(NeedImages images)
{
    return GameMain::BoardMain().DoneTask(*taskNormal, images);
}

Routine NormalTaskView::Leave()
{
    CloseBtnObj.SetActive(false);
    mainShow.ShowTaskEffect(Root().WorldPosition());
    co_await Seconds{FlightTime};
    // The star's position is read while the card is still shown; hiding it comes last, since that
    // frees the card for another order.
    mainShow.TaskDone(StarImage.WorldPosition());
    SoundExtension::PlayUISound(SoundID::UI_TaskDone);
    SetActive(false);
}

void NormalTaskView::CloseBtnClick()
{
    if (IsLeaving())
        return;
    // The dismissal comes before SetTimeView, whose refresh asks IsDismissed whether to show the
    // countdown.
    GameMain::BoardMain().RemoveTask(*taskNormal);
    SetTimeView();
}

void NormalTaskView::SpeedBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    // A wait that has run out since the last refresh ends for nothing.
    Reflash();
    // If the refresh above ended the wait, the card is hidden and Active() stops the test before
    // the 5 diamonds are spent.
    if (Active() && GameMain::GameManager().ConsumeReward(RewardType::Diamond, SkipWaitDiamonds, true))
        RemoveTask();
}

void NormalTaskView::AdsBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    // The captured pointer keeps the order alive until the ad ends, even if the card has dropped
    // it by then.
    AdsExtension::ShowAds(AdsPosition::DeleteTask, [order = taskNormal, card = Handle(this)](bool ok) {
        if (!ok)
            return;
        GameMain::BoardMain().StartNewTask(*order);
        // If the wait ran out during the ad, the card may have gone on to another order.
        if (card && card->taskNormal == order)
            card->SetActive(false);
    });
}

void NormalTaskView::RemoveTask()
{
    GameMain::BoardMain().StartNewTask(*taskNormal);
    SetActive(false);
}

} // namespace Lumbrook
