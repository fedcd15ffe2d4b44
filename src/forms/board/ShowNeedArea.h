// What a special box still wants to be fed, on the information bar.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/ItemCount.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class TileSpecialData;

/// One need. A tap shows its chain.
class ItemNeedEle : public View {
public:
    explicit ItemNeedEle(Mount mount);

    void Init(ItemCount need, int curNum);

private:
    Image& showNeedItemImg = Bind<Image>("showNeedItemImg");
    Node& showFinishImg = Bind("showFinishImg");
    Label& showNeedInfoTxt = Bind<Label>("showNeedInfoTxt");
    int curNeedItemId = 0;
};

class ShowNeedArea : public View {
public:
    using View::View;

    void Init(const TileSpecialData& box);

private:
    std::deque<ItemNeedEle> itemNeedEle = Each<ItemNeedEle>("itemNeedEle");
};

} // namespace Lumbrook
