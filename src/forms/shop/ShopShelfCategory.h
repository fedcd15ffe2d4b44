// The two sections that sell from a limited stock: the daily offers and the flash sale.
#pragma once

#include "forms/shop/ShopCategory.h"
#include "forms/shop/ShopItem.h"
#include "framework/ItemCount.h"

#include <deque>
#include <vector>

namespace Lumbrook {

class ShopShelfCategory : public ShopCategory {
public:
    ShopShelfCategory(Mount mount, ShopForm& form);

    void Open() override;

protected:
    /// A Shop row and the purchases left, for each card.
    virtual const std::vector<ItemCount>& Stock() const = 0;
    virtual void RecordSale(size_t index, const DRShop& row) = 0;
    void ShowItems();

private:
    void BuyItem(size_t index);

    std::deque<ShopItem> ShopItems = Each<ShopItem>("ShopItems");
    Label& TimeText = Bind<Label>("TimeText");
};

class ShopDailyCategory : public ShopShelfCategory {
public:
    using ShopShelfCategory::ShopShelfCategory;

private:
    const std::vector<ItemCount>& Stock() const override;
    void RecordSale(size_t index, const DRShop& row) override;
};

class ShopFlashCategory : public ShopShelfCategory {
public:
    ShopFlashCategory(Mount mount, ShopForm& form);

private:
    const std::vector<ItemCount>& Stock() const override;
    void RecordSale(size_t index, const DRShop& row) override;
    void ReflashBtnClick();
};

} // namespace Lumbrook
