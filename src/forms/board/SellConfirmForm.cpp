/*
 * Shows the name, picture and price of a piece and sells it only when the player confirms; the
 * other two buttons just close the form.
 */
#include "forms/board/SellConfirmForm.h"

#include "board/BoardManager.h"
#include "board/views/TileEntity.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/ui/UIHelper.h"

namespace Lumbrook {

SellConfirmForm::SellConfirmForm(Mount mount) : UGuiForm(mount)
{
    OnClick("ConfirmBtn", &SellConfirmForm::ConfirmSell);
    OnClick("CancelBtn", [this] { CloseBtnClick(); });
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void SellConfirmForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    // The form keeps a handle and not a reference, and closes at once if the piece is already
    // gone.
    sellItemData = userData.As<Handle<TileEntity>>();
    if (!sellItemData)
        return Close();
    const TileData& piece = sellItemData->TileData();
    warningTxt.SetText(Localize(piece.Name()) + Localize(" is very rare, are you going to sell it？"));
    sellItemImg.Show(UIHelper::GetGameSprite(piece.ItemId()));
    sellPriceTxt.SetNumber(piece.SellPrice());
}

void SellConfirmForm::ConfirmSell()
{
    // Tested again, because the piece may have disappeared while the question was open.
    if (sellItemData)
        GameMain::Board().SellTileEntity(*sellItemData);
    Close();
}

} // namespace Lumbrook
