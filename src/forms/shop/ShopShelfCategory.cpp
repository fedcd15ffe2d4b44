/*
 * Runs the sections that sell from a limited stock. The base class draws a card for each stock
 * entry and handles the purchase, while the daily and flash sections supply the stock and book the
 * sale. The stock belongs to the ShopManager and is read afresh at each draw and click, so the
 * cards are a picture of it that can be out of date until ShowItems runs again.
 */
#include "forms/shop/ShopShelfCategory.h"

#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/shop/ShopManager.h"
#include "services/EventTrack.h"

namespace Lumbrook {

ShopShelfCategory::ShopShelfCategory(Mount mount, ShopForm& form) : ShopCategory(mount, form)
{
    // The action holds an index and not a row, so it stays valid whatever stock the card shows
    // later.
    for (size_t index = 0; index < ShopItems.size(); ++index)
        ShopItems[index].buyAction = [this, index] { BuyItem(index); };
}

void ShopShelfCategory::Open()
{
    ShowItems();
    ShowResetTime(TimeText);
}

void ShopShelfCategory::ShowItems()
{
    const std::vector<ItemCount>& stock = Stock();
    for (size_t index = 0; index < ShopItems.size(); ++index) {
        ShopItems[index].SetActive(index < stock.size());
        // In a stock entry, x is the id of the Shop row and y the number of purchases left.
        if (index < stock.size())
            ShopItems[index].Init(ShopManager::GetShopTable(stock[index].x), stock[index].y);
    }
}

void ShopShelfCategory::BuyItem(size_t index)
{
    // Both values are copied, so they stay as they were at the click even if RecordSale changes
    // the stock. In the condition below Buy stands last, so it runs only when something is left
    // and the card still shows this very row.
    const auto [rowId, left] = Stock().at(index);
    const DRShop& row = ShopManager::GetShopTable(rowId);
    // The shelf may have been restocked behind the open shop, as when an event begins.
    if (left > 0 && ShopItems[index].Shows(row) && Buy(row)) {
        RecordSale(index, row);
        GetReward(row, ShopItems[index].PicturePosition());
    }
    // Runs after a refused purchase too, which brings a card with an outdated row up to date.
    ShowItems();
}

const std::vector<ItemCount>& ShopDailyCategory::Stock() const
{
    return GameMain::ShopManager().DailyItems_state();
}

void ShopDailyCategory::RecordSale(size_t index, const DRShop& row)
{
    // Counted from zero, so this is the second card, the one daily offer whose price is reported
    // as diamonds spent.
    constexpr size_t PaidOffer = 1;

    GameMain::ShopManager().BuyDailyItem(index);
    if (index == PaidOffer)
        EventTrack::ConsumeDiamond(row.Price, EventTrack::Place::DailyItem);
}

ShopFlashCategory::ShopFlashCategory(Mount mount, ShopForm& form) : ShopShelfCategory(mount, form)
{
    Bind<Label>("RefreshCost").SetNumber(GameConstant::ShopItemReflashDiamond);
    OnClick("ReflashBtn", &ShopFlashCategory::ReflashBtnClick);
}

const std::vector<ItemCount>& ShopFlashCategory::Stock() const
{
    return GameMain::ShopManager().FlashItems();
}

void ShopFlashCategory::RecordSale(size_t index, const DRShop& row)
{
    GameMain::ShopManager().BuyRefreshItem(index);
    // A row with any other price type is booked as sold, but no spending is reported for it.
    if (row.PriceType == ShopPriceType::Diamond)
        EventTrack::ConsumeDiamond(row.Price, EventTrack::Place::FlashItemForDiamonds);
    else if (row.PriceType == ShopPriceType::Gold)
        EventTrack::ConsumeGold(row.Price, EventTrack::Place::FlashItemForGold);
}

void ShopFlashCategory::ReflashBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    // The stock is refreshed only if ConsumeReward succeeds; otherwise the tip is all that
    // happens.
    if (!GameMain::GameManager().ConsumeReward(RewardType::Diamond, GameConstant::ShopItemReflashDiamond, false))
        return UIExtension::OpenTipForm("No enough diamonds!");

    ShopManager& shop = GameMain::ShopManager();
    // The current mode picks the stock to refresh, and every mode but Branch and Activity falls to
    // ReflashItem.
    switch (GameMain::GameManager().CurEnterMode()) {
    case GameMode::Branch: shop.ReflashEventItem(true); break;
    case GameMode::Activity: shop.ReflashActivityItem(true); break;
    default: shop.ReflashItem(true);
    }
    UIExtension::OpenTipForm("Refresh Successfully!");
    // Without this the cards would keep their old row ids, and BuyItem would turn down the next
    // tap on any entry that has changed.
    ShowItems();
}

} // namespace Lumbrook
