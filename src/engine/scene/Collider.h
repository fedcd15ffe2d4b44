// An invisible box that a camera's ray can hit.
#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/scene/Node.h"

namespace Engine {

class Collider : public Node {
public:
    explicit Collider(const Blueprint& blueprint)
        : Node(blueprint), tag(blueprint.markup.Text("tag", "")), size(blueprint.markup.Pair("size"))
    {
    }

    Rect Bounds() const override { return {-size / 2.f, size / 2.f}; }

    std::string tag;
    Vec2 size;
};

} // namespace Engine
