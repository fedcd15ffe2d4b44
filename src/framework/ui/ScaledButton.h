// A button that gives a short squeeze when it is clicked.
#pragma once

#include "engine/scene/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/Namespaces.h"

namespace Pellfold {

class ScaledButton : public Button {
public:
    using Button::Button;

    void OnClick() override
    {
        // A punch that began during another would come to rest too small.
        if (interactable && !squeeze.Running())
            squeeze = life.Play(Tweens::PunchScale(*this, -0.1f, 0.2f, 0));
        Button::OnClick();
    }

private:
    Job squeeze;
};

} // namespace Pellfold
