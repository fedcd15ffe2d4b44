// The card of one activity order.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "forms/widgets/NeedList.h"

#include <memory>

namespace Lumbrook {

class ActivityTaskShow;
class TaskActivity;

class ActivityTaskView : public View {
public:
    ActivityTaskView(Mount mount, ActivityTaskShow& parentView);

    /// Shows the card at the end of the list, or at its head if the order can be delivered.
    void Init(std::shared_ptr<TaskActivity> order);
    void Hide();
    /// Compares the order with the board.
    void Reflash();
    const Node& Star() const { return StarImage; }

private:
    void DoneBtnClick();

    Label& StarNumText = Bind<Label>("StarNumText");
    NeedList ImageViews{Part("ImageViews")};
    Button& DoneBtnObj = OnClick("DoneBtn", &ActivityTaskView::DoneBtnClick);
    Node& StarImage = Bind("StarImage");
    Image& MoneyImage = Bind<Image>("MoneyImage");

    ActivityTaskShow& parentView;
    std::shared_ptr<TaskActivity> task; ///< null once delivered
};

} // namespace Lumbrook
