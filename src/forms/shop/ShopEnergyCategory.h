// The section with the three energy packs: for diamonds, free after a wait, and for an ad.
#pragma once

#include "forms/shop/ShopCategory.h"
#include "forms/shop/ShopItem.h"
#include "meta/shop/ShopManager.h"

#include <deque>

namespace Lumbrook {

class ShopEnergyCategory : public ShopCategory {
public:
    ShopEnergyCategory(Mount mount, ShopForm& form);

    void Open() override;

private:
    ShopProduce& Card(EnergyPack pack) { return ShopItems.at(static_cast<size_t>(pack)); }
    void ShowItems();

    void BuyWithDiamonds();
    void TakeFree();
    void WatchAd();
    static void Grant(EnergyPack pack, Vec3 from);

    std::deque<ShopProduce> ShopItems = Each<ShopProduce>("ShopItems");
    Label& TimeText = Bind<Label>("TimeText");
    Job coolDown;
};

} // namespace Lumbrook
