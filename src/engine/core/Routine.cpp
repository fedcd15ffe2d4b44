#include "engine/core/Routine.h"

namespace Engine {

Routine::~Routine()
{
    if (coroutine)
        coroutine.destroy();
}

bool Routine::Step(float elapseSeconds)
{
    // Sixty frames of 1/60 s should make a second, whichever way the sum rounds.
    constexpr float Tolerance = 1e-4f;

    auto& wait = coroutine.promise();
    wait.secondsLeft -= elapseSeconds;
    if (wait.secondsLeft > Tolerance || (wait.condition && !wait.condition()))
        return true;
    wait = {};
    coroutine.resume();
    return !coroutine.done();
}

} // namespace Engine
