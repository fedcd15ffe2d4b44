// One reward of a bundle, with its count beneath it.
#pragma once

#include "forms/widgets/RewardView.h"

namespace Lumbrook {

class GiftItem : public RewardView {
public:
    explicit GiftItem(Mount mount) : RewardView(mount, "ItemImage", "ItemNum") { }
};

} // namespace Lumbrook
