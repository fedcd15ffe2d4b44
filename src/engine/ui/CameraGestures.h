// Lets fingers drag and pinch the camera that this node is a child of, and the wheel zoom it.
#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace Engine {

class Camera;
struct Finger;

class CameraGestures : public Node {
public:
    explicit CameraGestures(const Blueprint& blueprint);

    /// Stops a glide. To ignore fingers altogether, deactivate the node.
    void Halt() { velocity = Vec2{0}; }

private:
    void Update(float elapseSeconds) override;
    void OnEnable() override { Halt(); }
    void Follow(const Finger& finger);
    void Pan(Vec2 distance) const;
    void Zoom(Vec2 screenPoint, float factor) const;
    Camera& Target() const;

    Vec2 sizeRange;
    std::map<int, Vec2> fingers;
    Vec2 draggedThisFrame{0};
    Vec2 velocity{0};
};

} // namespace Engine
