// One item in the chain form. A tap opens that item's own chain.
#pragma once

#include "engine/runtime/View.h"
#include "framework/Namespaces.h"

#include <functional>

namespace Lumbrook {

class ItemChainEle : public View {
public:
    ItemChainEle(Mount mount, std::function<void(int itemId)> showChain);

    /// An item that is neither the current one nor discovered yet keeps its secret.
    void Init(int itemId, bool current, bool tip);
    void ShowArrow(bool show) const { ArrowObj.SetActive(show); }

private:
    Button& BgImage = Bind<Button>("BgImage");
    Image& ItemImage = Bind<Image>("ItemImage");
    Node& Unknown = Bind("Unknown");
    Node& TipObject = Bind("TipObject");
    Node& ArrowObj = Bind("ArrowObj");
    int curShowItemId = 0;
};

} // namespace Lumbrook
