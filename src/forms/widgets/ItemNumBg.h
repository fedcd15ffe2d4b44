// A reward in a frame whose colour tells how grand it is.
#pragma once

#include "forms/widgets/RewardView.h"

namespace Lumbrook {

class ItemNumBg : public RewardView {
public:
    explicit ItemNumBg(Mount mount) : RewardView(mount, "Image", "NumText") { }

    /// The quality runs from 0, plain, to 6.
    void Init(int id, int count, int quality);

private:
    Image& BgImage = Bind<Image>("BgImage");
};

} // namespace Lumbrook
