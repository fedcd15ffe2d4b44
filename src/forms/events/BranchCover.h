// A branch's picture, its title and the line that introduces its story.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class BranchCover : public View {
public:
    using View::View;

    void Show(BranchType type) const;

private:
    Image& CoverImage = Bind<Image>("CoverImage");
    Label& NameText = Bind<Label>("NameText");
    Label& BlurbText = Bind<Label>("BlurbText");
};

} // namespace Lumbrook
