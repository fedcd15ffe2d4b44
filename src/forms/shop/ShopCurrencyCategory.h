// The two sections of store packs, one for diamonds and one for gold.
#pragma once

#include "forms/shop/ShopCategory.h"
#include "forms/shop/ShopCurrency.h"

#include <deque>
#include <span>
#include <vector>

namespace Lumbrook {

class ShopCurrencyCategory : public ShopCategory {
public:
    using ShopCategory::ShopCategory;

protected:
    /// Each row is sold as the store product at the same place in `products`.
    void ShowPacks(const std::vector<DRShop>& rows, std::span<const char* const> products);

private:
    std::deque<ShopCurrency> Currencies = Each<ShopCurrency>("Currencies");
};

class ShopDiamondCategory : public ShopCurrencyCategory {
public:
    using ShopCurrencyCategory::ShopCurrencyCategory;
    void Open() override;
};

class ShopGoldCategory : public ShopCurrencyCategory {
public:
    using ShopCurrencyCategory::ShopCurrencyCategory;
    void Open() override;
};

} // namespace Lumbrook
