// Small animations that a template asks for by putting one of these nodes under the node to be animated.
#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Camera;
class TemplateService;
} // namespace Engine

namespace Pellfold {

/// DelayDisactive, FloatingEffect, RandomShowUtility, RotationUtility, UIFrameAnimation and UISetNativeSize.
void RegisterBehaviours(TemplateService& templates);

namespace CameraUtility {
/// Makes `size` world units span the width of the screen.
void FixedWidth(Camera& camera, float size);
} // namespace CameraUtility

} // namespace Pellfold
