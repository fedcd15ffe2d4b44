/*
 * Shows one gift pack with its description, and gives the gift's widget a callback that closes the
 * form.
 */
#include "forms/shop/GiftForm.h"

#include "framework/Shorthands.h"

namespace Lumbrook {

GiftForm::GiftForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void GiftForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    const auto& gift = userData.As<ShopGift>();
    DesText.SetText(Localize(gift.Table().Des));
    GiftItem.ShowGift(gift, [this] { Close(); });
}

} // namespace Lumbrook
