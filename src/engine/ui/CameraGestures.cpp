/*
 * Turns finger and wheel events into moves of the parent camera. One finger pans, two or more
 * zoom, and every change of position passes through Pan, which confines it. Drags add up between
 * updates; Update makes a velocity of them, which carries the camera on after the last finger
 * lifts.
 */
#include "engine/ui/CameraGestures.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Touch.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float ZoomPerNotch = 0.9f;
constexpr float Friction = 5;      // per second
constexpr float RestSpeed = 0.05f; // world units a second

} // namespace

CameraGestures::CameraGestures(const Blueprint& blueprint) : Node(blueprint), sizeRange(blueprint.markup.Pair("zoom"))
{
    auto& touch = The<Touch>();
    // A finger counts if it went down off the interface while this node was active; Follow ignores
    // the others. Lifting is handled even while inactive, so that no finger stays behind in the
    // map.
    touch.FingerDown.Add(life, [this](const Finger& finger) {
        if (ActiveInHierarchy() && !finger.startedOverGui)
            fingers[finger.id] = finger.position;
    });
    touch.FingerUpdate.Add(life, [this](const Finger& finger) { Follow(finger); });
    touch.FingerUp.Add(life, [this](const Finger& finger) { fingers.erase(finger.id); });
    touch.Wheel.Add(life, [this](Vec2 point, float notches) {
        // Two notches give 0.9 * 0.9 = 0.81 of the camera's size, which zooms in; negative notches
        // zoom out.
        if (ActiveInHierarchy())
            Zoom(point, std::pow(ZoomPerNotch, notches));
    });
    EnableUpdates();
}

Camera& CameraGestures::Target() const
{
    // Throws std::bad_cast if the parent isn't a camera.
    return dynamic_cast<Camera&>(*Parent());
}

void CameraGestures::Follow(const Finger& finger)
{
    if (!ActiveInHierarchy() || !fingers.contains(finger.id) || finger.cancelled)
        return;
    const Vec2 before = std::exchange(fingers[finger.id], finger.position);
    if (fingers.size() == 1) {
        // Old minus new, as the camera must move against the finger to keep the same world point
        // under it.
        const Vec2 distance = Target().ScreenToWorldPoint(before) - Target().ScreenToWorldPoint(finger.position);
        draggedThisFrame += distance;
        return Pan(distance);
    }
    // The other finger is the still point of the zoom. Spreading from 100 to 200 units gives a
    // factor of 0.5. The minimum of 1 prevents division by zero when fingers meet.
    const Vec2 other = (fingers.begin()->first == finger.id ? *fingers.rbegin() : *fingers.begin()).second;
    Zoom(other, std::max(glm::distance(before, other), 1.f) / std::max(glm::distance(finger.position, other), 1.f));
}

void CameraGestures::Pan(Vec2 distance) const
{
    Camera& camera = Target();
    camera.position = {camera.Confine(camera.Confine(camera.position) + distance), camera.position.z};
}

void CameraGestures::Zoom(Vec2 screenPoint, float factor) const
{
    Camera& camera = Target();
    // The point must be measured before and after the size changes; the difference is the pan that
    // brings it back under the finger.
    const Vec3 held = camera.ScreenToWorldPoint(screenPoint);
    camera.orthographicSize = std::clamp(camera.orthographicSize * factor, sizeRange.x, sizeRange.y);
    Pan(held - camera.ScreenToWorldPoint(screenPoint));
}

void CameraGestures::Update(float elapseSeconds)
{
    const Vec2 dragged = std::exchange(draggedThisFrame, Vec2{0});
    // Each frame mixes in half of the new speed, so a finger that rests before lifting leaves
    // little glide. Afterwards the speed falls to about 37% in 0.2 seconds.
    if (!fingers.empty() && elapseSeconds > 0)
        velocity = glm::mix(velocity, dragged / elapseSeconds, 0.5f);
    else if (glm::length(velocity) > RestSpeed) {
        Pan(velocity * elapseSeconds);
        velocity *= std::exp(-Friction * elapseSeconds);
    }
}

} // namespace Engine
