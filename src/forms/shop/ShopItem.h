// The card of one offer: its picture, what is left of it, and the button with its price.
#pragma once

#include "data/RewardRows.h"
#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

#include <functional>
#include <optional>

namespace Lumbrook {

class ShopItem : public View {
public:
    explicit ShopItem(Mount mount);

    std::function<void()> buyAction;

    /// An offer without a stock never runs out.
    void Init(const DRShop& row, std::optional<int> stock);
    bool Shows(const DRShop& row) const { return row.Id == rowId; }
    Vec3 PicturePosition() const { return ItemImage.WorldPosition(); }

protected:
    virtual void ShowGoods(const DRShop& row);

    Label& BuyNumText = Bind<Label>("BuyNumText");
    Label& PriceText = Bind<Label>("PriceText");
    Button& BuyBtn = Bind<Button>("BuyBtn");

private:
    void ShowPrice(const DRShop& row) const;

    Image& ItemImage = Bind<Image>("ItemImage");
    Image& CurrencyImage = Bind<Image>("BuyBtn/Icon");
    Label& StorageCapacityTxt = Bind<Label>("StorageCapacityTxt");
    Button& InfoObj = Bind<Button>("InfoObj");
    int rowId = 0;
    int itemId = 0;
};

/// An energy pack, which keeps the picture that the template gives it.
class ShopProduce : public ShopItem {
public:
    using ShopItem::ShopItem;

    /// After Init: a wait for the next pack takes the place of the price, and turns the button off.
    void ShowFreeTime(int64_t seconds);
    int64_t ShownTime() const { return leftTime; }

private:
    void ShowGoods(const DRShop& row) override { BuyNumText.SetNumber(row.ItemNum); }

    int64_t leftTime = 0;
};

} // namespace Lumbrook
