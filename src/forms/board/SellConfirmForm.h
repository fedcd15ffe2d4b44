// Asks before a generator or a chest is sold.
#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class TileEntity;

/// Opened with a handle to the piece.
class SellConfirmForm : public UGuiForm {
public:
    explicit SellConfirmForm(Mount mount);

private:
    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override;
    void ConfirmSell();

    Label& warningTxt = Bind<Label>("warningTxt");
    Image& sellItemImg = Bind<Image>("sellItemImg");
    Label& sellPriceTxt = Bind<Label>("sellPriceTxt");
    Handle<TileEntity> sellItemData;
};

} // namespace Lumbrook
