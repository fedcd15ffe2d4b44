// What the guide shows at one moment: a tip, a hand, both or neither.
#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

struct GuideCue {
    enum class Gesture { None, Tap, Drag };

    int talk = 0; ///< the tip's row of the Talk table, or 0
    Gesture gesture = Gesture::None;
    Vec3 from{0}; ///< the fingertip, as a point of the interface
    Vec3 to{0};   ///< where a drag ends
};

} // namespace Lumbrook
