/*
 * Draws a shop card from a DRShop row and passes clicks on its button to buyAction, which the
 * owner of the card sets; charging and rewarding are left to that owner. Init keeps the row's ids
 * for Shows and the info button, then draws goods, price and stock. ShopProduce replaces the goods
 * step and can draw a wait over the price.
 */
#include "forms/shop/ShopItem.h"

#include "framework/GameConstant.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"

namespace Lumbrook {
namespace {

// Left offsets of the price text, which has to clear the currency icon when there is one.
constexpr float PriceOffsetAlone = 8;
constexpr float PriceOffsetBesideIcon = 40;

const char* CurrencySprite(ShopPriceType type)
{
    switch (type) {
    case ShopPriceType::Gold: return GameConstant::GoldUISprite;
    case ShopPriceType::Diamond: return GameConstant::DiamondUISprite;
    case ShopPriceType::Ads: return GameConstant::AdsUISprite;
    // No sprite for the remaining types, which makes ShowPrice hide the icon.
    default: return nullptr;
    }
}

} // namespace

ShopItem::ShopItem(Mount mount) : View(mount)
{
    OnClick("BuyBtn", [this] {
        SoundExtension::PlayUISound(SoundID::UI_Click);
        // Calling an empty std::function throws, so buyAction must be set before the card can be
        // clicked.
        buyAction();
    });
    OnClick("InfoObj", [this] { UIExtension::OpenUIForm(UIFormId::ItemChainForm, itemId); });
}

void ShopItem::Init(const DRShop& row, std::optional<int> stock)
{
    rowId = row.Id;
    itemId = row.ItemId;
    InfoObj.SetActive(itemId >= GameConstant::FirstItemId);
    ShowGoods(row);
    ShowPrice(row);

    // Without a stock the counter is hidden and the button stays on. A stock of 3 shows the "Left"
    // text with 3, and 0 or less shows "Sold" and turns the button off.
    const bool sold = stock && *stock <= 0;
    BuyBtn.interactable = !sold;
    StorageCapacityTxt.Parent()->SetActive(stock.has_value());
    if (stock)
        StorageCapacityTxt.SetText(sold ? Localize("Sold") : Localize("Left", *stock));
}

void ShopItem::ShowGoods(const DRShop& row)
{
    ItemImage.Show(UIHelper::GetRewardSprite(row.ItemId));
    BuyNumText.SetText(row.ItemNum > 1 ? fmt::format("x{}", row.ItemNum) : "");
}

void ShopItem::ShowPrice(const DRShop& row) const
{
    // Leaves the icon and the text as they are, so row.Price is not shown for a dollar offer.
    if (row.PriceType == ShopPriceType::Dollar)
        return;
    const char* icon = CurrencySprite(row.PriceType);
    CurrencyImage.SetActive(icon != nullptr);
    if (icon)
        CurrencyImage.sprite = ArtExtension::GetUISprite(icon);
    PriceText.SetLeftOffset(icon ? PriceOffsetBesideIcon : PriceOffsetAlone);

    // An ad offer reads "Free" as well, but keeps its icon, since CurrencySprite has one for Ads
    // and none for Free.
    const bool free = row.PriceType == ShopPriceType::Free || row.PriceType == ShopPriceType::Ads;
    PriceText.SetText(free ? Localize("Free") : std::to_string(row.Price));
}

void ShopProduce::ShowFreeTime(int64_t seconds)
{
    // Stored even at zero, because the energy section compares ShownTime with the manager's
    // countdown; otherwise the end of a wait would cause a redraw on every frame.
    leftTime = seconds;
    if (seconds <= 0)
        return;
    PriceText.SetText(TimeUtility::SecToHour(seconds));
    BuyBtn.interactable = false;
}

} // namespace Lumbrook
