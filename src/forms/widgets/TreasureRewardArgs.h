// What the reward pop-up shows and pays: `TreasureRewardArgs::Create(sprite, rewards).Open()`.
#pragma once

#include "meta/economy/PendingRewards.h"

namespace Engine {
struct Sprite;
}

namespace Lumbrook {

struct TreasureRewardArgs {
    const Sprite* ShowSprite = nullptr;
    std::vector<ItemCount> Rewards;
    RewardTicket Ticket{};

    /// From this call on the rewards are owed to the player.
    /// `paid` is what they pay for, as the owed list keeps it.
    [[nodiscard]] static TreasureRewardArgs Create(const Sprite* sprite, const std::vector<ItemCount>& rewards,
                                                   Receipts paid = {});
    /// Pays at once if the pop-up is busy with other rewards.
    void Open() const;
};

} // namespace Lumbrook
