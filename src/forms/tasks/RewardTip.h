// The bubble that previews a chest's contents, shared by all the chests of a form.
#pragma once

#include "forms/widgets/ThreeReward.h"

namespace Lumbrook {

class RewardTip : public ThreeReward {
public:
    static constexpr float Above = 80;
    static constexpr float Below = -80;

    RewardTip(Mount mount, float offset) : ThreeReward(mount), offset(offset) { }

    /// Moves to the chest, or hides if it was already showing there.
    void ShowRewardTip(const std::vector<ItemCount>& rewards, const Node& chest)
    {
        SetActive(std::exchange(lastChest, &chest) != &chest || !Active());
        Show(rewards);
        Root().SetWorldPosition(chest.WorldPosition());
        Root().position.y += offset;
    }

private:
    float offset;
    const Node* lastChest = nullptr;
};

} // namespace Lumbrook
