#include "engine/core/Scheduler.h"

namespace Engine {

bool Job::Running() const
{
    const auto locked = process.lock();
    return locked && locked->Running();
}

void Job::Stop() const
{
    if (const auto locked = process.lock())
        locked->stopped = true;
}

Job Scheduler::Add(Watch owner, std::shared_ptr<Process> process)
{
    process->owner = std::move(owner);
    return Job(processes.emplace_back(std::move(process)));
}

void Scheduler::Update(float elapseSeconds)
{
    deltaTime = elapseSeconds;
    time += elapseSeconds;

    // A step may start and stop others. Newcomers wait for the next frame, and nothing is freed until all have run.
    for (size_t i = 0, count = processes.size(); i < count; ++i) {
        Process& process = *processes[i];
        if (!process.Running() || !process.Step(elapseSeconds))
            process.stopped = true;
    }
    std::erase_if(processes, [](const auto& process) { return process->stopped; });
}

} // namespace Engine
