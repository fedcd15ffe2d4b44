// Coroutines for sequences that read from top to bottom: `co_await Seconds{1}`, `NextFrame{}`, `Until(…)` or a Job.
#pragma once

#include "engine/core/Scheduler.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace Engine {

struct Seconds {
    float count;
};

struct NextFrame { };

/// Waits until the condition holds, and not at all if it already does.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) { }
    std::function<bool()> condition;
};

/// Does nothing until an Owner starts it. It outlives the call that made it, so take parameters by value.
class [[nodiscard]] Routine final : public Process {
public:
    struct promise_type {
        struct Wait : std::suspend_always {
            bool over = false;
            bool await_ready() const noexcept { return over; }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { throw; }

        Wait await_transform(NextFrame) { return {}; }
        Wait await_transform(Seconds seconds)
        {
            secondsLeft = seconds.count;
            return {};
        }
        Wait await_transform(const Until& until)
        {
            if (until.condition())
                return {{}, true};
            condition = until.condition;
            return {};
        }
        Wait await_transform(const Job& job)
        {
            return await_transform(Until([job] { return !job.Running(); }));
        }

        float secondsLeft = 0;
        std::function<bool()> condition;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) { }
    ~Routine() override;

    bool Step(float elapseSeconds) override;

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) { }

    std::coroutine_handle<promise_type> coroutine;
};

} // namespace Engine
