/*
 * Shows a pack with its store price and grants its contents once the store confirms the purchase.
 */
#include "forms/shop/ShopCurrency.h"

#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/shop/ShopManager.h"
#include "services/Platform.h"
#include "services/SDKExtension.h"

#include <fmt/format.h>

namespace Lumbrook {

ShopCurrency::ShopCurrency(Mount mount) : View(mount)
{
    OnClick("BuyBtn", &ShopCurrency::BuyBtnClick);
}

void ShopCurrency::Init(const DRShop& row, std::string productId)
{
    constexpr double CentsPerDollar = 100;

    rewardType = RewardType{row.ItemId};
    itemNum = row.ItemNum;
    pId = std::move(productId);
    NumText.SetNumber(itemNum);
    const Product* product = GameMain::ShopManager().GetProduct(pId);
    // Without a product from the store, the row's price in cents is shown in dollars: 499 becomes
    // $4.99. CentsPerDollar is a double, as whole-number division would drop the cents.
    PriceText.SetText(product ? product->localizedPriceString : fmt::format("${}", row.Price / CentsPerDollar));
}

void ShopCurrency::BuyBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    const Vec3 from = ItemImage.WorldPosition();
    // Everything the answer needs is copied, so it doesn't depend on the card, which may show
    // another pack by then. An answer for another product grants nothing.
    SDKExtension::Buy(pId, [wanted = pId, type = rewardType, num = itemNum, from](const std::string& id, bool ok) {
        if (ok && id == wanted)
            GameMain::GameManager().AddReward(type, num, from, false);
    });
}

} // namespace Lumbrook
