/*
 * Fills the diamond and gold sections by pairing shop rows with store product ids, place by place,
 * and handing each pair to a card. Both lists must keep the same order, since nothing here checks
 * that a row and its product belong together.
 */
#include "forms/shop/ShopCurrencyCategory.h"

#include "meta/shop/ShopManager.h"

#include <array>

namespace Lumbrook {

void ShopCurrencyCategory::ShowPacks(const std::vector<DRShop>& rows, std::span<const char* const> products)
{
    for (size_t index = 0; index < Currencies.size(); ++index) {
        // With six products and five rows, the sixth card is hidden, so neither list is read past
        // its end.
        const bool sold = index < rows.size() && index < products.size();
        Currencies[index].SetActive(sold);
        if (sold)
            Currencies[index].Init(rows[index], products[index]);
    }
}

void ShopDiamondCategory::Open()
{
    constexpr std::array Prices{"morvel_100_diamonds",  "morvel_270_diamonds",  "morvel_550_diamonds",
                                "morvel_1150_diamonds", "morvel_3000_diamonds", "morvel_6500_diamonds"};
    ShowPacks(ShopManager::DiamondItems(), Prices);
}

void ShopGoldCategory::Open()
{
    constexpr std::array Prices{"morvel_1000_golds",  "morvel_2150_golds",  "morvel_5500_golds",
                                "morvel_11500_golds", "morvel_25000_golds", "morvel_65000_golds"};
    ShowPacks(ShopManager::GoldItems(), Prices);
}

} // namespace Lumbrook
