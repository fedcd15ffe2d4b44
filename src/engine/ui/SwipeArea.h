// An invisible area that reports the drags made on it.
#pragma once

#include "engine/ui/Widget.h"

#include <functional>

namespace Engine {

class SwipeArea : public Widget {
public:
    explicit SwipeArea(const Blueprint& blueprint) : Widget(blueprint) { blocksTouch = true; }

    std::function<void(const Finger&)> onBegin = [](const Finger&) {};
    std::function<void(const Finger&)> onEnd = [](const Finger&) {};

    bool WantsDrags() const override { return true; }
    void OnDragBegin(const Finger& finger) override { onBegin(finger); }
    void OnDragEnd(const Finger& finger) override { onEnd(finger); }
};

} // namespace Engine
