// The reward bar: the next piece that waits for a place on the open board, and how many wait. A tap places it.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class MainRewardView : public View {
public:
    explicit MainRewardView(Mount mount);

    /// Follows the open board's reward items until the form closes. The list of orders `beside` it makes room as
    /// needed.
    void Open(Widget* beside = nullptr);
    /// Hides the view if there are none.
    void Init(const std::vector<int>& itemIds);

private:
    void Click();

    Image& RewardImage = Bind<Image>("RewardImage");
    Label& RewardNumText = Bind<Label>("RewardNumText");
};

} // namespace Lumbrook
