// Shows and sells one gift pack, in the shop and in the gift's own pop-up.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "forms/widgets/GiftItem.h"
#include "framework/Namespaces.h"
#include "meta/shop/ShopGift.h"

#include <deque>
#include <functional>
#include <optional>

namespace Lumbrook {

class ShopGiftItem : public View {
public:
    ShopGiftItem(Mount mount, std::optional<SoundID> buySound);

    /// `dismiss` is called a moment after the gift has left the shop, through this view or any other.
    void ShowGift(const ShopGift& gift, std::function<void()> dismiss);

private:
    void BuyBtnClick();
    Routine DismissOnceSold(std::function<void()> dismiss);

    Image& GiftImage = Bind<Image>("GiftImage");
    Label& TimerText = Bind<Label>("TimerText");
    Label& NameText = Bind<Label>("NameText");
    Label& PriceText = Bind<Label>("PriceText");
    Button& BuyBtn = Bind<Button>("BuyBtn");
    std::deque<GiftItem> GiftItems = Each<GiftItem>("GiftItems");
    std::optional<ShopGift> shopGift;
};

} // namespace Lumbrook
