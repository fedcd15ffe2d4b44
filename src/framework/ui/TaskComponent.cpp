/*
 * Steps are kept by falling priority, and each frame makes one call on the head: start it, update
 * it or drop it.
 */
#include "framework/ui/TaskComponent.h"

#include <algorithm>

namespace Pellfold {

TaskComponent::TaskComponent()
{
    EveryFrame([this](float elapseSeconds) { Update(elapseSeconds); });
}

void TaskComponent::Enqueue(std::shared_ptr<TaskBase> step, int priority)
{
    step->m_SerialId = ++m_Serial;
    step->m_Priority = priority;
    step->OnGenerate();
    // Equal priorities keep their order of arrival: with 5, 3, 3 queued, a new 3 goes last and a
    // new 4 right behind the 5.
    const auto lower = std::ranges::find_if(m_Tasks, [&](const auto& other) { return other->Priority() < priority; });
    m_Tasks.insert(lower, std::move(step));
}

void TaskComponent::Update(float elapseSeconds)
{
    if (m_Tasks.empty())
        return;
    TaskBase& head = *m_Tasks.front();
    switch (head.Status()) {
    case TaskStatus::Free: throw Error("Task status is invalid.");
    case TaskStatus::Waiting: return head.OnStart();
    case TaskStatus::Running: return head.OnUpdate(elapseSeconds);
    case TaskStatus::Completed:
    case TaskStatus::Canceled: return m_Tasks.pop_front();
    }
}

} // namespace Pellfold
