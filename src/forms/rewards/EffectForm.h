// The base of the forms that live for one animation: they appear without fade or bounce and take no clicks.
#pragma once

#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class EffectForm : public UGuiForm {
public:
    explicit EffectForm(Mount mount) : UGuiForm(mount) { openFade = false; }

private:
    bool ClickBgClose() const final { return false; }
};

} // namespace Lumbrook
