// An orthographic view of the layer that it stands in. Its z clips nothing.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace Engine {

class Collider;

class Camera : public Node {
public:
    explicit Camera(const Blueprint& blueprint);

    float orthographicSize; ///< half the visible height, in world units
    int depth;              ///< only the deepest active camera is drawn
    /// The view stops at these edges wherever the camera is put.
    std::optional<Rect> limits;

    /// The nearest place to `centre` from which nothing beyond the limits is seen.
    Vec2 Confine(Vec2 centre) const;

    Transform WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec3 world) const { return WorldToScreen()(world); }
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return {WorldToScreen().Inverse()(screen), 0}; }

    /// Between this camera's world and the interface's, for points that lie over one another on the screen.
    Vec3 WorldToInterfacePoint(Vec3 world) const { return {WorldToScreenPoint(world) / UnitsPerWorld, 0}; }
    Vec3 InterfaceToWorldPoint(Vec3 point) const { return ScreenToWorldPoint(Vec2(point) * UnitsPerWorld); }

    /// The frontmost collider of the camera's layer under a screen point.
    Collider* Raycast(Vec2 screen) const;
    Node& Layer() const;
};

} // namespace Engine
