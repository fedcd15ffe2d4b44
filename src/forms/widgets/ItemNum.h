// A reward's picture with its count at the corner.
#pragma once

#include "forms/widgets/RewardView.h"

namespace Lumbrook {

class ItemNum : public RewardView {
public:
    explicit ItemNum(Mount mount) : RewardView(mount, "Image", "NumText") { }

    void Init(int id, int count) { Show(id, count); }
    void Init(const Sprite* sprite, int count) { Show(sprite, count); }
};

} // namespace Lumbrook
