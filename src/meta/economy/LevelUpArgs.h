// The UserData of a LevelUpTask.
#pragma once

#include "meta/economy/PendingRewards.h"

namespace Lumbrook {

struct LevelUpArgs {
    int Level = 1;         ///< the level reached; its rewards are in the Level row before it
    bool Claim = false;    ///< otherwise the player only wants to look
    RewardTicket Ticket{}; ///< those rewards in the row's order, when there is a claim
};

} // namespace Lumbrook
