// One open task on the task board: its name, price and rewards, and the button that finds stars or does it.
#pragma once

#include "forms/widgets/TaskItemView.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class TaskMap;

class TaskItem : public View {
public:
    TaskItem(Mount mount, UGuiForm& form);

    void Init(TaskMap& task, bool current);
    /// Whichever of its two buttons is shown.
    Node& ActionButton() const { return DoneBtn.Active() ? DoneBtn : FindBtn; }

private:
    void FindBtnClick();
    void DoBtnClick();
    void ShowOnMap() const;

    Image& BgImage = Bind<Image>("BgImage");
    Label& TaskNameText = Bind<Label>("TaskNameText");
    Label& StarNumText = Bind<Label>("StarNumText");
    Node& FindBtn = OnClick("FindBtn", &TaskItem::FindBtnClick);
    Node& DoneBtn = OnClick("DoneBtn", &TaskItem::DoBtnClick);
    std::deque<TaskItemView> itemViews = Each<TaskItemView>("itemViews");
    UGuiForm& taskForm;
    TaskMap* curTask = nullptr;
};

} // namespace Lumbrook
