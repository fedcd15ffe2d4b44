/*
 * Maps between the camera's world and a screen whose origin is the view's centre. Drawing and
 * raycasts both use WorldToScreen, which applies the limits, so hits match what is seen.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Collider.h"
#include "engine/scene/Stage.h"

namespace Engine {

Camera::Camera(const Blueprint& blueprint)
    : Node(blueprint), orthographicSize(blueprint.markup.Number("size")), depth(blueprint.markup.Int("depth", 0))
{
    if (blueprint.markup.Has("limits")) {
        const auto [left, top, right, bottom] = blueprint.markup.Sides("limits");
        limits = Rect{{left, bottom}, {right, top}};
    }
    The<Stage>().AddCamera(*this);
}

Vec2 Camera::Confine(Vec2 centre) const
{
    if (!limits)
        return centre;
    const Vec2 screen = The<Stage>().ScreenSize();
    // Half the view: size 5 on a 1600 by 900 screen reaches about 8.9 by 5. Capping it at half the
    // limits keeps the clamp's bounds in order and centres a view that is larger than them.
    const Vec2 reach = glm::min(screen / screen.y * orthographicSize, limits->Size() / 2.f);
    return glm::clamp(centre, limits->min + reach, limits->max - reach);
}

Transform Camera::WorldToScreen() const
{
    const float zoom = The<Stage>().ScreenSize().y / (2 * orthographicSize);
    return Transform::Of(-Confine(WorldPosition()) * zoom, 0, Vec2{zoom});
}

Collider* Camera::Raycast(Vec2 screen) const
{
    const auto isCollider = [](const Node& node) { return dynamic_cast<const Collider*>(&node) != nullptr; };
    // The filter accepts only colliders, which makes the static cast valid.
    return static_cast<Collider*>(The<Stage>().Frontmost(Layer(), WorldToScreen(), screen, isCollider));
}

Node& Camera::Layer() const
{
    Node* root = Parent();
    while (root->Parent())
        root = root->Parent();
    return *root;
}

} // namespace Engine
