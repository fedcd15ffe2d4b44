// Steps everything that unfolds over frames, each for as long as its owner lives.
#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace Engine {

class Process {
public:
    virtual ~Process() = default;

    /// Advances by a frame; false once there is nothing left to do.
    virtual bool Step(float elapseSeconds) = 0;
    bool Running() const { return !stopped && owner.Alive(); }

    Watch owner;
    bool stopped = false;
};

/// Names one running routine, tween or delay, to stop it or to `co_await` its end.
class Job {
public:
    Job() = default;
    explicit Job(const std::shared_ptr<Process>& process) : process(process) { }

    bool Running() const;
    void Stop() const;

private:
    std::weak_ptr<Process> process;
};

class Scheduler {
public:
    Job Add(Watch owner, std::shared_ptr<Process> process);
    void Update(float elapseSeconds);

    /// The length of this frame, and of all frames so far.
    float DeltaTime() const { return deltaTime; }
    double Time() const { return time; }

private:
    std::vector<std::shared_ptr<Process>> processes;
    float deltaTime = 0;
    double time = 0;
};

} // namespace Engine
