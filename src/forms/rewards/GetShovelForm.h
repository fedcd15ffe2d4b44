// Shows the shovel that a treasure order has earned, which then flies to the HUD's dig button.
#pragma once

#include "forms/rewards/CollectForm.h"

namespace Lumbrook {

class GetShovelForm : public CollectForm {
public:
    using CollectForm::CollectForm;

private:
    void OnOpen(const Argument& userData) override;
    void Collect() override;

    Node& BgObj = Bind("BgObj");
    Node& ShovelImg = Bind("ShovelImg");
};

} // namespace Lumbrook
