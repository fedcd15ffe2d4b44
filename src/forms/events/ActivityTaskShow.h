// The board HUD's order panel on the activity board.
#pragma once

#include "forms/events/ActivityTaskView.h"
#include "forms/events/EventPanel.h"

#include <deque>
#include <memory>

namespace Lumbrook {

class ActivityTaskShow : public EventPanel {
public:
    explicit ActivityTaskShow(Mount mount);

    void Open();
    /// A delivered order's pieces have arrived: its view is free for the next.
    void TaskDone(ActivityTaskView& view);

private:
    void StarBtnClick();
    void AddTask(std::shared_ptr<TaskActivity> task);
    void ShowWaitingTasks();
    void ReflashView();

    std::deque<ActivityTaskView> TaskViews = Each<ActivityTaskView>("TaskViews", *this);
    std::deque<std::shared_ptr<TaskActivity>> waitingTasks; ///< for a view to be free
};

} // namespace Lumbrook
