// One piece's picture on its way from the board to the order that asked for it. Opened with an ItemEffectArgs.
#pragma once

#include "forms/rewards/EffectForm.h"

namespace Lumbrook {

class ItemEffectForm : public EffectForm {
public:
    using EffectForm::EffectForm;

private:
    void OnOpen(const Argument& userData) override;

    Engine::Image& Image = Bind<Engine::Image>("Image");
};

} // namespace Lumbrook
