// What the three forms that draw flying rewards are opened with.
#pragma once

#include "engine/scene/Sprite.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

#include <functional>

namespace Lumbrook {

enum class GoldEffectDir { Up, Down };

struct GoldEffectArgs {
    Vec3 Position;
    const Sprite* ShowSprite;
    Vec3 EndPosition;
    int Num;
    bool isWorld; ///< Position is a point of the board or the map, not of the interface
    GoldEffectDir Dir;
    std::function<void()> EndAction;
    SoundID Sound;
};

struct ItemEffectArgs {
    Vec3 Position; ///< on the board
    const Sprite* ShowSprite;
    Vec3 EndPosition;
};

struct ItemAddArgs {
    Vec3 Position;
    const Sprite* ShowSprite;
    int Num;
};

} // namespace Lumbrook
