// The section with the first of the running gift offers.
#pragma once

#include "forms/shop/ShopCategory.h"
#include "forms/shop/ShopGiftItem.h"
#include "framework/GameMain.h"
#include "meta/shop/ShopManager.h"

namespace Lumbrook {

class ShopGiftCategory : public ShopCategory {
public:
    using ShopCategory::ShopCategory;

    bool Show() const override { return !GameMain::ShopManager().CurGifts().empty(); }
    void Open() override
    {
        offer.ShowGift(GameMain::ShopManager().CurGifts().front(), [this] { SetActive(false); });
    }

private:
    ShopGiftItem offer{Part("Offer"), std::nullopt};
};

} // namespace Lumbrook
