// The home screen's way into a timed event: grey until its level, and under a hopping arrow while it is new.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class BranchBtn : public View {
public:
    using View::View;

    void Show(bool unlocked, int level);
    void SetArrow(bool on);

private:
    Image& IconImage = Bind<Image>("Icon");
    Node& Caption = Bind("Caption");
    Node& LockObj = Bind("LockObj");
    Label& LevelText = Bind<Label>("LevelText");
    Node& ArrowObj = Bind("ArrowObj");
    const Vec3 arrowRest = ArrowObj.position;
};

} // namespace Lumbrook
