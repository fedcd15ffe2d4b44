// The card of a branch's current order, on the board and in the story book.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "forms/widgets/NeedList.h"

#include <functional>
#include <memory>

namespace Lumbrook {

class TaskBranch;

class BranchTaskInfo : public View {
public:
    enum class Place { Board, StoryBook };

    /// `onDelivered` is called when the card has moved on to the next order.
    BranchTaskInfo(Mount mount, Place place, std::function<void()> onDelivered);

    void InitData();
    /// Compares the order with the board.
    void Reflash();
    const Node& Star() const { return StarImage; }

private:
    void DoBtnClick();
    void ShowNextTask();

    Node& TaskObj = Bind("TaskObj");
    Node& DoneObj = Bind("DoneObj");
    NeedList ItemTaskList{Part("ItemTaskList")};
    Label& TaskNameTxt = Bind<Label>("TaskNameTxt");
    Label& TaskRewardNumTxt = Bind<Label>("TaskRewardNumTxt");
    Button& DoneBtn = OnClick("DoneBtn", &BranchTaskInfo::DoBtnClick);
    Node& StarImage = Bind("StarImage");

    Place place;
    std::function<void()> onDelivered;
    std::shared_ptr<TaskBranch> curTask; ///< null while a delivery is in flight
};

} // namespace Lumbrook
