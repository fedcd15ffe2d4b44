// An image, or an invisible area, that can be clicked.
#pragma once

#include "engine/ui/Image.h"

#include <functional>

namespace Engine {

class Button : public Image {
public:
    explicit Button(const Blueprint& blueprint);

    std::function<void()> onClick;
    /// Otherwise it is grey and swallows clicks.
    bool interactable = true;
    /// Darkens while held.
    bool transition;

    void Draw(const Brush& brush) const override;
    bool WantsClicks() const override { return true; }
    void OnPress(bool down) override { held = down; }
    void OnClick() override;

private:
    bool held = false;
};

} // namespace Engine
