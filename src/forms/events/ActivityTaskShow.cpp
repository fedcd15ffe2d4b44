/*
 * Deals the activity's orders onto a set of card views. Orders join a queue, and ShowWaitingTasks
 * moves them from its head into hidden views, both when an order arrives and when TaskDone frees a
 * card. A repeating refresh compares the cards with the board.
 */
#include "forms/events/ActivityTaskShow.h"

#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/events/ActivityManager.h"

#include <algorithm>

namespace Lumbrook {

ActivityTaskShow::ActivityTaskShow(Mount mount) : EventPanel(mount)
{
    OnClick("StarBtn", &ActivityTaskShow::StarBtnClick);
}

void ActivityTaskShow::Open()
{
    EventPanel::Open(GameMain::ActivityManager());
    Subscribe<ActivityTaskCreateEventArgs>([this](const ActivityTaskCreateEventArgs& news) { AddTask(news.Task); });
    Subscribe<TaskReflashEventArgs>([this] { ReflashScoreInfo(); });
    UIHelper::MainRewardPos().Set(RewardView.Root());

    // Open can run again on the same panel, so orders left in the queue or on the cards are
    // cleared before the current ones are added.
    waitingTasks.clear();
    for (ActivityTaskView& view : TaskViews)
        view.Hide();
    for (const auto& task : GameMain::ActivityManager().CurTask())
        AddTask(task);
    Repeat(ReflashPeriod, [this] { ReflashView(); });
}

void ActivityTaskShow::TaskDone(ActivityTaskView& view)
{
    // The callback doesn't use the view, which may show another order by the time it runs.
    ShowExpEffect(view.Star(), [] {
        if (GameMain::ActivityManager().LevelUp())
            UIExtension::OpenUIForm(UIFormId::ActivityRewardForm);
    });
    view.Hide();
    ShowWaitingTasks();
}

void ActivityTaskShow::StarBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    UIExtension::OpenUIForm(UIFormId::ActivityRewardForm);
}

void ActivityTaskShow::AddTask(std::shared_ptr<TaskActivity> task)
{
    // An order that was dealt before the board was last opened has been built anew, and is shown already.
    if (std::ranges::count(GameMain::ActivityManager().CurTask(), task) == 0)
        return;
    waitingTasks.push_back(std::move(task));
    ShowWaitingTasks();
}

void ActivityTaskShow::ShowWaitingTasks()
{
    for (ActivityTaskView& view : TaskViews) {
        // A delivered card stays active until TaskDone, so it isn't overwritten during its
        // delivery.
        if (view.Active() || waitingTasks.empty())
            continue;
        view.Init(waitingTasks.front());
        waitingTasks.pop_front();
    }
}

void ActivityTaskShow::ReflashView()
{
    // Each newly ready card moves itself to the front, so going backwards keeps their order: if
    // the first and third become ready together, the third moves first and the first then lands
    // before it.
    for (auto view = TaskViews.rbegin(); view != TaskViews.rend(); ++view)
        view->Reflash();
}

} // namespace Lumbrook
