// The card of a pack of diamonds or gold that is sold through the store.
#pragma once

#include "data/RewardRows.h"
#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

#include <string>

namespace Lumbrook {

class ShopCurrency : public View {
public:
    explicit ShopCurrency(Mount mount);

    void Init(const DRShop& row, std::string productId);

private:
    void BuyBtnClick();

    Image& ItemImage = Bind<Image>("ItemImage");
    Label& NumText = Bind<Label>("NumText");
    Label& PriceText = Bind<Label>("PriceText");
    RewardType rewardType = RewardType::Undefined;
    int itemNum = 0;
    std::string pId;
};

} // namespace Lumbrook
