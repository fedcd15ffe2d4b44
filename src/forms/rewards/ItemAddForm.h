// A bought item and its count, popping up and floating away. Opened with an ItemAddArgs.
#pragma once

#include "engine/ui/Label.h"
#include "forms/rewards/EffectForm.h"

namespace Lumbrook {

class ItemAddForm : public EffectForm {
public:
    using EffectForm::EffectForm;

private:
    void OnOpen(const Argument& userData) override;
    Routine PopUp();

    Node& Panel = Bind("Panel");
    Image& ImageItem = Bind<Image>("ImageItem");
    Label& NumText = Bind<Label>("NumText");
};

} // namespace Lumbrook
