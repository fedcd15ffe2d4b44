// Plays the novice guide as a newcomer does: by watching the hand.
#pragma once

#include <optional>
#include <string>

namespace Lumbrook {

class Driver;

/// The script line for what the guide asks at this moment: a tap to go on, a tap or a drag.
std::optional<std::string> WhatTheHandAsks(const Driver& game);

/// Does that once. False if the guide asks for nothing.
bool FollowHand(Driver& game);

} // namespace Lumbrook
