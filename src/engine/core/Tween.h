// An eased change over time. The ones that move nodes are made by engine/scene/Tweens.h.
#pragma once

#include "engine/core/Scheduler.h"

#include <functional>
#include <optional>

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutCubic, InBack, OutBack };
enum class LoopType { None, Restart, Yoyo };

float Eased(Ease ease, float t);

/// Does nothing until an Owner plays it. A sequence is a routine that awaits one tween after another.
class [[nodiscard]] Tween final : public Process {
public:
    using Apply = std::function<void(float progress)>;

    /// `begin` runs when the delay is over, so that the change starts from the values of that moment.
    Tween(float seconds, std::function<Apply()> begin, std::optional<Watch> target = {});
    static Tween Over(float seconds, Apply apply);

    Tween With(Ease easing) &&;
    Tween After(float delaySeconds) &&;
    Tween Loop(LoopType type = LoopType::Restart) &&;
    /// Not called for a tween that is stopped before its end.
    Tween Then(std::function<void()> action) &&;

    bool Step(float elapseSeconds) override;

private:
    float duration;
    float time = 0;
    Ease ease = Ease::OutQuad;
    LoopType loop = LoopType::None;
    std::optional<Watch> target;
    std::function<Apply()> begin;
    Apply apply;
    std::function<void()> onComplete;
};

} // namespace Engine
