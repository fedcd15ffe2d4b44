// Taps on the things of the map that answer to them: the fairy and the dig spots.
#pragma once

#include "engine/scene/Camera.h"
#include "framework/Namespaces.h"

namespace Engine {
struct Finger;
}

namespace Lumbrook {

class MainSceneTouch {
public:
    explicit MainSceneTouch(const Camera& camera) : camera(camera) { }

    /// Listens for as long as the visit lasts.
    void Enter(const Owner& visit) const;

private:
    void OnTap(const Finger& finger) const;

    const Camera& camera;
};

} // namespace Lumbrook
