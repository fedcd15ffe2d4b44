// One reward of an opened chest, on a glow.
#pragma once

#include "forms/widgets/RewardView.h"

namespace Lumbrook {

class TreasureRewardItem : public RewardView {
public:
    explicit TreasureRewardItem(Mount mount) : RewardView(mount, "ItemImage", "NumText") { }
};

} // namespace Lumbrook
