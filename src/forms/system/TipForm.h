// A short message that goes away by itself. Opened with the key of its text.
#pragma once

#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class TipForm : public UGuiForm {
public:
    using UGuiForm::UGuiForm;

private:
    void OnOpen(const Argument& userData) override;

    Label& TipText = Bind<Label>("TipText");
};

} // namespace Lumbrook
