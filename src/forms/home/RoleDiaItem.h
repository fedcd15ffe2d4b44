// A speaker's portrait and name plate, at one side of the dialogue box.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class RoleDiaItem : public View {
public:
    using View::View;

    /// The portrait steps forward, in full colour.
    void Show(int roleId);
    Job StepBack();
    void Dim();

private:
    Image& HeadImage = Bind<Image>("HeadImage");
    Node& NamePlate = Bind("NamePlate");
    Label& NameText = Bind<Label>("NameText");
};

} // namespace Lumbrook
