// A sprite out in the world, at its native size.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace Engine {

class SpriteRenderer : public Node, public Picture {
public:
    explicit SpriteRenderer(const Blueprint& blueprint);

    Rect Bounds() const override;
    void Draw(const Brush& brush) const override;
};

} // namespace Engine
