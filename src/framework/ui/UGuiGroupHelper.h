// The canvas of a form group: it has the group's sorting order and keeps to the screen's safe area.
#pragma once

#include "engine/scene/Stage.h"
#include "engine/ui/Widget.h"
#include "framework/Namespaces.h"

namespace Pellfold {

class UGuiGroupHelper : public Widget {
public:
    static constexpr int DepthFactor = 10000;

    explicit UGuiGroupHelper(int depth)
    {
        SetDepth(depth);
        const Rect screen = The<Stage>().Screen();
        const Rect safe = The<Stage>().SafeArea();
        Stretch({(safe.min - screen.min) / screen.Size(), (safe.max - screen.min) / screen.Size()});
    }

    void SetDepth(int depth) { order = depth * DepthFactor; }
};

} // namespace Pellfold
