// The card of a main order, or of the wait that follows its dismissal.
#pragma once

#include "board/orders/TaskNormal.h"
#include "forms/board/orders/OrderCard.h"

#include <memory>

namespace Lumbrook {

class MainTaskShow;

class NormalTaskView : public OrderCard {
public:
    NormalTaskView(Mount mount, MainTaskShow& strip);

    /// Shows the card at the end of the strip, or if the order is ready before the other main orders.
    void Init(std::shared_ptr<TaskNormal> order);
    bool Shows(const TaskNormal& order) const { return Active() && taskNormal.get() == &order; }

private:
    void OnReflash() override;
    bool Deliver(NeedImages images) override;
    Routine Leave() override;

    void SetTimeView();
    void ShowWaiting(bool waiting) const;
    void MoveForward();
    void MoveToEnd() const;

    void CloseBtnClick();
    void SpeedBtnClick();
    void AdsBtnClick();
    void RemoveTask();

    Node& TaskView = Bind("TaskView");
    Node& NewTaskView = Bind("NewTaskView");
    Label& TimeText = Bind<Label>("TimeText");
    Node& CloseBtnObj = Bind("CloseBtn");
    Node& StarImage = Bind("StarImage");
    MainTaskShow& mainShow;
    std::shared_ptr<TaskNormal> taskNormal;
};

} // namespace Lumbrook
