// The queue that shows one pop-up at a time: only the step at its head runs.
#pragma once

#include "engine/core/Argument.h"
#include "engine/core/Owner.h"
#include "framework/Namespaces.h"

#include <list>

namespace Pellfold {

enum class TaskStatus { Free, Waiting, Running, Completed, Canceled };

class TaskBase : public std::enable_shared_from_this<TaskBase> {
public:
    static constexpr int DefaultPriority = 0;

    virtual ~TaskBase() = default;

    Argument UserData;

    int SerialId() const { return m_SerialId; }
    int Priority() const { return m_Priority; }
    TaskStatus Status() const { return m_Status; }

    virtual void OnGenerate() { m_Status = TaskStatus::Waiting; }
    virtual void OnStart() { m_Status = TaskStatus::Running; }
    virtual void OnUpdate(float /*elapseSeconds*/) { }
    virtual void OnComplete(std::string_view /*reason*/) { m_Status = TaskStatus::Completed; }
    virtual void OnCancel(std::string_view /*reason*/) { m_Status = TaskStatus::Canceled; }

private:
    friend class TaskComponent;

    int m_SerialId = 0;
    int m_Priority = DefaultPriority;
    TaskStatus m_Status = TaskStatus::Free;
};

class TaskComponent : private Owner {
public:
    TaskComponent();

    /// The step goes before every step of lower priority, even one that is already running.
    template <class T>
    std::shared_ptr<T> GenerateTask(int priority, Argument userData = {})
    {
        auto step = std::make_shared<T>();
        step->UserData = std::move(userData);
        Enqueue(step, priority);
        return step;
    }

    bool Idle() const { return m_Tasks.empty(); }

private:
    void Enqueue(std::shared_ptr<TaskBase> step, int priority);
    void Update(float elapseSeconds);

    std::list<std::shared_ptr<TaskBase>> m_Tasks;
    int m_Serial = 0;
};

} // namespace Pellfold
