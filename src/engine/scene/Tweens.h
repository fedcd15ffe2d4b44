// The tweens that change a node: `Play(Tweens::Move(star, target, 0.5f).With(Ease::InBack).Then(…))`.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace Engine::Tweens {

/// In the parent's space, leaving z alone.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveWorld(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Fade(Node& node, float to, float seconds);

/// Springs out by `amount` and swings back to rest, about `vibrato` times a second.
Tween PunchScale(Node& node, float amount, float seconds, int vibrato);
Tween PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato);

/// One hop in place.
Tween Jump(Node& node, float height, float seconds);
/// At an even pace along a Catmull-Rom curve from where the node is through the world points.
Tween Path(Node& node, std::vector<Vec3> points, float seconds);

} // namespace Engine::Tweens
