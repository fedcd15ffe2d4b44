// Covers the screen while the store is busy with a purchase, but not for ever.
#pragma once

#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class WaitForm : public UGuiForm {
public:
    using UGuiForm::UGuiForm;

private:
    static constexpr float Patience = 30;

    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override
    {
        UGuiForm::OnOpen(userData);
        Delay(Patience, [this] { Close(); });
    }
};

} // namespace Lumbrook
