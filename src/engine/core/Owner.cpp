/*
 * Wraps each kind of work in a process and hands it to the scheduler with a watch on this owner's
 * lifetime, so ending that lifetime ends the work. Delays and repeats are coroutines that go
 * through Start, while tweens and frame actions are added directly. Owners form a tree of plain
 * pointers, kept matched on both sides.
 */
#include "engine/core/Owner.h"

namespace Engine {
namespace {

Routine Once(float seconds, std::function<void()> action)
{
    co_await Seconds{seconds};
    if (action)
        action();
}

Routine Periodically(float period, std::function<void()> action)
{
    for (;;) {
        action();
        co_await Seconds{period};
    }
}

struct FrameAction final : Process {
    bool Step(float elapseSeconds) override
    {
        action(elapseSeconds);
        return true;
    }
    std::function<void(float)> action;
};

} // namespace

Owner::Owner(Owner* parent) : parent(parent)
{
    if (parent)
        parent->children.push_back(this);
}

Owner::~Owner()
{
    if (parent)
        std::erase(parent->children, this);
    // Children may outlive their parent, so they forget it here, or their destructors would reach
    // into freed memory.
    for (Owner* child : children) {
        child->parent = nullptr;
        child->StopAll();
    }
}

Job Owner::Start(Routine routine) const
{
    const auto process = std::make_shared<Routine>(std::move(routine));
    Job job = The<Scheduler>().Add(Observe(), process);
    // With no wait set yet, a step of 0 seconds runs it to its first co_await; one that finishes
    // there is stopped.
    if (!process->Step(0))
        job.Stop();
    return job;
}

Job Owner::Play(Tween tween) const
{
    return The<Scheduler>().Add(Observe(), std::make_shared<Tween>(std::move(tween)));
}

Job Owner::Delay(float seconds, std::function<void()> action) const
{
    return Start(Once(seconds, std::move(action)));
}

Job Owner::Repeat(float period, std::function<void()> action) const
{
    return Start(Periodically(period, std::move(action)));
}

Job Owner::EveryFrame(std::function<void(float)> action) const
{
    auto process = std::make_shared<FrameAction>();
    process->action = std::move(action);
    return The<Scheduler>().Add(Observe(), std::move(process));
}

void Owner::StopAll()
{
    life.End();
    for (Owner* child : children)
        child->StopAll();
}

} // namespace Engine
