// Plays the novice guide as a newcomer does: by watching the hand.
#pragma once

namespace Lumbrook {

class Driver;

/// Does once what the guide asks for at this moment: a tap to go on, a tap or a drag. False if it asks for nothing.
bool FollowHand(Driver& game);

} // namespace Lumbrook
