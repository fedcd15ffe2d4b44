/*
 * Sells three energy packs, each by its own path: Buy must accept the diamond pack, HasFreeEnergy
 * the free one, and the ad pack waits for the ad's callback. The paths meet in Grant, which tells
 * the ShopManager and hands out the reward, and ShowItems then draws the cards again from the
 * manager's state. Cards and rows are both looked up by the value of EnergyPack, so their order
 * must follow the enum.
 */
#include "forms/shop/ShopEnergyCategory.h"

#include "framework/GameMain.h"
#include "services/AdsExtension.h"

namespace Lumbrook {
namespace {

/// The pack's row, at the price of this moment.
DRShop RowOf(EnergyPack pack)
{
    // The row is a copy, so the price set below leaves the table as it is.
    DRShop row = ShopManager::EnergyItems().at(static_cast<size_t>(pack));
    if (pack == EnergyPack::Diamond) {
        row.PriceType = ShopPriceType::Diamond;
        row.Price = GameMain::ShopManager().DiamondEnergyPrice();
    }
    return row;
}

} // namespace

ShopEnergyCategory::ShopEnergyCategory(Mount mount, ShopForm& form) : ShopCategory(mount, form)
{
    Card(EnergyPack::Diamond).buyAction = [this] { BuyWithDiamonds(); };
    Card(EnergyPack::Free).buyAction = [this] { TakeFree(); };
    Card(EnergyPack::Ads).buyAction = [this] { WatchAd(); };
}

void ShopEnergyCategory::Open()
{
    ShowItems();
    ShowResetTime(TimeText);
    // The label follows the manager's countdown, which also runs while the game is in the background.
    coolDown.Stop();
    // ShowItems stores the new time in the free card, so the cards are drawn again only when the
    // countdown has moved on, and not on every frame.
    coolDown = EveryFrame([this](float) {
        if (GameMain::ShopManager().EnergyTime() != Card(EnergyPack::Free).ShownTime())
            ShowItems();
    });
}

void ShopEnergyCategory::ShowItems()
{
    const ShopManager& shop = GameMain::ShopManager();
    Card(EnergyPack::Diamond).Init(RowOf(EnergyPack::Diamond), std::nullopt);
    Card(EnergyPack::Free).Init(RowOf(EnergyPack::Free), shop.LeftFreeEnergy());
    Card(EnergyPack::Free).ShowFreeTime(shop.EnergyTime());
    Card(EnergyPack::Ads).Init(RowOf(EnergyPack::Ads), shop.LeftAdsEnergy());
}

void ShopEnergyCategory::BuyWithDiamonds()
{
    // The row is built anew at the click, so Buy gets the current price and not the one drawn
    // earlier.
    if (!Buy(RowOf(EnergyPack::Diamond)))
        return;
    Grant(EnergyPack::Diamond, Card(EnergyPack::Diamond).PicturePosition());
    ShowItems();
}

void ShopEnergyCategory::TakeFree()
{
    if (!GameMain::ShopManager().HasFreeEnergy())
        return;
    Grant(EnergyPack::Free, Card(EnergyPack::Free).PicturePosition());
    ShowItems();
}

void ShopEnergyCategory::WatchAd()
{
    if (GameMain::ShopManager().LeftAdsEnergy() <= 0)
        return ShowItems();
    // Taken before the ad starts, as the card may be gone when it ends.
    const Vec3 from = Card(EnergyPack::Ads).PicturePosition();
    // Grant is static and needs no section, so a watched ad is rewarded even if the shop has
    // closed meanwhile; the handle guards only the redraw. The count is read again because it may
    // have changed during the ad.
    AdsExtension::ShowAds(AdsPosition::AddEnergy, [self = Handle(this), from](bool watched) {
        if (watched && GameMain::ShopManager().LeftAdsEnergy() > 0)
            Grant(EnergyPack::Ads, from);
        if (self)
            self->ShowItems();
    });
}

void ShopEnergyCategory::Grant(EnergyPack pack, Vec3 from)
{
    GameMain::ShopManager().BuyEnergy(pack);
    GetReward(RowOf(pack), from);
}

} // namespace Lumbrook
