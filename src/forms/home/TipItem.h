// The guide's speech bubble, with the head of the heroine or of the dragon beside it.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/GameConstant.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class TipItem : public View {
public:
    using View::View;

    void ShowRaw(int roleId, std::string_view text)
    {
        PImage.SetActive(roleId == GameConstant::HeroineRole);
        DImage.SetActive(roleId == GameConstant::DragonRole);
        PText.SetText(text);
        DText.SetText(text);
    }

private:
    Node& PImage = Bind("PImage");
    Node& DImage = Bind("DImage");
    Label& PText = Bind<Label>("PText");
    Label& DText = Bind<Label>("DText");
};

} // namespace Lumbrook
