/*
 * Turns elapsed time into eased progress and passes it to a callback. With, After, Loop and Then
 * each change a temporary tween and hand it on, so they chain before it is played. Step then moves
 * a single clock through the delay, which is time below zero, the run and the end.
 */
#include "engine/core/Tween.h"

#include "engine/core/Math.h"

namespace Engine {

float Eased(Ease ease, float t)
{
    constexpr float Overshoot = 1.70158f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

Tween::Tween(float seconds, std::function<Apply()> begin, std::optional<Watch> target)
    : duration(seconds), target(std::move(target)), begin(std::move(begin))
{
}

Tween Tween::Over(float seconds, Apply apply)
{
    return {seconds, [apply = std::move(apply)] { return apply; }};
}

Tween Tween::With(Ease easing) &&
{
    ease = easing;
    return std::move(*this);
}

Tween Tween::After(float delaySeconds) &&
{
    time = -delaySeconds;
    return std::move(*this);
}

Tween Tween::Loop(LoopType type) &&
{
    loop = type;
    return std::move(*this);
}

Tween Tween::Then(std::function<void()> action) &&
{
    onComplete = std::move(action);
    return std::move(*this);
}

bool Tween::Step(float elapseSeconds)
{
    if (target && !target->Alive())
        return false;
    time += elapseSeconds;
    if (time < 0)
        return true;
    if (!apply)
        apply = begin();

    if (loop != LoopType::None && duration > 0) {
        // Yoyo runs over twice the duration and folds it back: with duration 2 and time 3, 1 - |1
        // - 1.5| = 0.5 on the way down. Restart stays below 1, where the fold changes nothing.
        time = std::fmod(time, loop == LoopType::Yoyo ? 2 * duration : duration);
        apply(Eased(ease, 1 - std::abs(1 - time / duration)));
        return true;
    }
    if (time < duration) {
        apply(Eased(ease, time / duration));
        return true;
    }
    apply(1);
    // The last apply may have stopped this tween or ended its owner, and then the completion is
    // skipped.
    if (onComplete && Running())
        onComplete();
    return false;
}

} // namespace Engine
