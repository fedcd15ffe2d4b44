// A sprite with its tint, material and fill: what world sprites and interface images have in common.
#pragma once

#include "engine/scene/Sprite.h"

namespace Engine {

struct Blueprint;
struct Brush;

class Picture {
public:
    enum class FillMethod { Horizontal, Radial };

    const Sprite* sprite = nullptr; ///< null draws nothing
    Color color;
    const Material* material = nullptr;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

protected:
    void ReadPicture(const Blueprint& blueprint);
    void DrawPicture(const Brush& brush, Rect rect, Color tint, bool forceGrey = false) const;
};

} // namespace Engine
