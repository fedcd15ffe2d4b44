// The pop-up for one gift pack. Opened with the ShopGift.
#pragma once

#include "forms/shop/ShopGiftItem.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class GiftForm : public UGuiForm {
public:
    explicit GiftForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;

    ShopGiftItem GiftItem{Part("Bg"), SoundID::UI_Click};
    Label& DesText = Bind<Label>("DesText");
};

} // namespace Lumbrook
