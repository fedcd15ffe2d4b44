// An item that a task asks for or gives, with its count. A tap on it shows the item's chain.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class TaskItemView : public View {
public:
    explicit TaskItemView(Mount mount);

    /// A reward type keeps the template's picture.
    void Init(int itemId, int count);

private:
    void Click() const;

    Image& ItemImage = Bind<Image>("ItemImage");
    Label& NeedText = Bind<Label>("NeedText");
    int ItemId = 0;
};

} // namespace Lumbrook
