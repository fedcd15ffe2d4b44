/*
 * Draws one gift offer, sells it through the store and notices when it is off sale. ShowGift fills
 * the view and starts two jobs: the countdown text and DismissOnceSold, which asks the ShopManager
 * on every frame. The purchase callback only gives the rewards and calls BuyGift; closing is left
 * to the polling job, which also catches a sale that ends in some other way.
 */
#include "forms/shop/ShopGiftItem.h"

#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "meta/economy/GameManager.h"
#include "meta/shop/ShopManager.h"
#include "services/Platform.h"
#include "services/SDKExtension.h"

#include <vector>

namespace Lumbrook {
namespace {

constexpr float LingerSeconds = 0.5f;

std::string PriceOf(const ShopGift& gift)
{
    // The store's localized price comes first. If the product isn't found, the price in GiftPrices
    // takes its place, and a gift found in neither shows an empty text.
    if (const Product* product = GameMain::ShopManager().GetProduct(gift.ProductId()))
        return product->localizedPriceString;
    const auto* usual = GameConstant::GiftPrices.Find(gift.Id());
    return usual ? *usual : "";
}

} // namespace

ShopGiftItem::ShopGiftItem(Mount mount, std::optional<SoundID> buySound) : View(mount)
{
    OnClick("BuyBtn", [this, buySound] {
        if (buySound)
            SoundExtension::PlayUISound(*buySound);
        BuyBtnClick();
    });
}

void ShopGiftItem::ShowGift(const ShopGift& gift, std::function<void()> dismiss)
{
    // Jobs left from an earlier gift would read the new shopGift and call the old dismiss, so they
    // are stopped before it changes.
    StopAll();
    shopGift = gift;
    GiftImage.sprite = ArtExtension::GetUISprite(gift.ImageIcon());
    NameText.SetText(Localize(gift.Name()));
    PriceText.SetText(PriceOf(gift));
    // DismissOnceSold turns the button off, so a view that is used again must turn it back on.
    BuyBtn.interactable = true;
    ShowRewards(GiftItems, gift.Rewards());

    Repeat(1, [this] { TimerText.SetText(TimeUtility::SecToHourString(shopGift->LeftTime())); });
    Start(DismissOnceSold(std::move(dismiss)));
}

// The callback is taken by value because the routine outlives the call that starts it; a reference
// would dangle after the first wait.
Routine ShopGiftItem::DismissOnceSold(std::function<void()> dismiss)
{
    while (GameMain::ShopManager().IsOnSale(*shopGift))
        co_await NextFrame{};
    BuyBtn.interactable = false;
    PriceText.SetText(Localize("Sold"));
    co_await Seconds{LingerSeconds};
    dismiss();
}

void ShopGiftItem::BuyBtnClick()
{
    if (!GameMain::ShopManager().IsOnSale(*shopGift))
        return;
    const std::vector<Vec3> pictures = RewardPositions(GiftItems);
    // The callback owns copies of the gift and the positions and doesn't touch the view, which may
    // be closed or show another gift by the time the store answers.
    SDKExtension::Buy(shopGift->ProductId(), [gift = *shopGift, pictures](const std::string& id, bool ok) {
        if (!ok || id != gift.ProductId())
            return;
        // Rewards beyond the number of pictures start over: with three pictures, the fourth reward
        // flies from the first, as 3 % 3 = 0.
        for (size_t index = 0; const auto [reward, count] : gift.Rewards())
            GameMain::GameManager().AddReward(reward, count, pictures[index++ % pictures.size()], false);
        GameMain::ShopManager().BuyGift(gift);
    });
}

} // namespace Lumbrook
