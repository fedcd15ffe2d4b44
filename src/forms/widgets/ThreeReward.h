// A bubble that previews up to three rewards.
#pragma once

#include "forms/widgets/GiftItem.h"
#include "framework/ItemCount.h"

namespace Lumbrook {

class ThreeReward : public View {
public:
    using View::View;

    void Show(const std::vector<ItemCount>& rewards) { ShowRewards(Rewards, rewards); }

private:
    std::deque<GiftItem> Rewards = Each<GiftItem>("Rewards");
};

} // namespace Lumbrook
