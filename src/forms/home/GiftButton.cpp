#include "forms/home/GiftButton.h"

#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "meta/shop/ShopManager.h"

namespace Lumbrook {

GiftButton::GiftButton(Mount mount) : View(mount)
{
    OnClick("", &GiftButton::Click);
}

void GiftButton::Init(const ShopGift& gift)
{
    shopGift = gift;
    Icon.Show(ArtExtension::GetUISprite(gift.ImageIcon()));
    // The offer's time runs down while the home screen waits; the button keeps up with it.
    countdown.Stop();
    countdown = Repeat(1, [this] { TimeText.SetText(TimeUtility::SecToHourString(shopGift->LeftTime())); });
}

void GiftButton::Click()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    ShopManager::OpenGiftForm(*shopGift);
}

} // namespace Lumbrook
