// One cell of the lucky wheel.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

struct DRLottery;

class LuckyItem : public View {
public:
    using View::View;

    void Init(const DRLottery& prize, bool won);
    /// Marks the cell as won.
    void GetReward();
    void Select(bool on) { SelectObj.SetActive(on); }

private:
    Image& RewardImage = Bind<Image>("RewardImage");
    Label& NumText = Bind<Label>("NumText");
    Node& GrandObj = Bind("GrandObj");
    Node& DoneObject = Bind("DoneObject");
    Node& SelectObj = Bind("SelectObj");
};

} // namespace Lumbrook
