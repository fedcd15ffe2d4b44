#include "forms/tasks/TaskForm.h"

#include "framework/GameMain.h"
#include "meta/guide/GuideManager.h"
#include "meta/story/TaskManager.h"

namespace Lumbrook {

void TaskForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    ShowReward.SetActive(false);
    TenReward.Init();
    AreaReward.Init();

    TaskManager& tasks = GameMain::TaskManager();
    const int asked = userData.Or(0);
    SetItemNum(tasks.DoingTasks().size());
    for (auto row = taskItems.begin(); const int id : tasks.DoingTasks()) {
        TaskMap& task = *tasks.GetTask(id);
        if (id == asked || (asked == 0 && task.Ready()))
            row->Root().SetSiblingIndex(0);
        row++->Init(task, id == asked);
    }
    List.ScrollTo(0);
    // Once the story is over there is nothing left to earn stars for.
    AllDone.SetActive(tasks.DoingTasks().empty());
    Hint.SetActive(!AllDone.Active());

    // In the opening lesson the only way out is the one that the hand shows.
    GuideManager& guide = GameMain::GuideManager();
    canClose = guide.CurStep() != NoviceGuideStep::ClickStar || tasks.DoingTasks().empty();
    CloseBtn.SetActive(canClose);
    if (!canClose)
        guide.ClickMainTask(taskItems.front().ActionButton());
}

void TaskForm::SetItemNum(size_t count)
{
    while (taskItems.size() < count)
        taskItems.emplace_back(Copy(RowTemplate, ItemContent), *this);
    for (size_t row = 0; row < taskItems.size(); ++row)
        taskItems[row].SetActive(row < count);
}

} // namespace Lumbrook
