// The task board: the open tasks of the story, under the bars of its two kinds of chest.
#pragma once

#include "engine/ui/ScrollView.h"
#include "forms/tasks/TaskItem.h"
#include "forms/tasks/TaskRewardBars.h"

namespace Lumbrook {

/// Opened with the id of the task to put first, or with nothing.
class TaskForm : public UGuiForm {
public:
    using UGuiForm::UGuiForm;

private:
    void OnOpen(const Argument& userData) override;
    void SetItemNum(size_t count);

    ScrollView& List = Bind<ScrollView>("List");
    Node& ItemContent = Bind("ItemContent");
    Node& RowTemplate = Bind("TaskItem");
    Node& AllDone = Bind("AllDone");
    Node& Hint = Bind("Hint");
    Node& CloseBtn = OnClick("CloseBtn", [this] { CloseBtnClick(); });
    RewardTip ShowReward{Part("ShowReward"), RewardTip::Above};
    TaskTenReward TenReward{Part("TenReward"), ShowReward};
    TaskAreaReward AreaReward{Part("AreaReward"), ShowReward};
    std::deque<TaskItem> taskItems;
};

} // namespace Lumbrook
