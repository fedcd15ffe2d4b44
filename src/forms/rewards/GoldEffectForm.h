// A burst of icons that then curve away to a point of the HUD. Opened with a GoldEffectArgs.
#pragma once

#include "forms/rewards/EffectForm.h"
#include "framework/ui/EffectArgs.h"

namespace Lumbrook {

class GoldEffectForm : public EffectForm {
public:
    using EffectForm::EffectForm;

private:
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;
    Routine Fly(Image& icon, Vec3 start);

    Node& Images = Bind("Images");
    GoldEffectArgs args{};
};

} // namespace Lumbrook
