// One piece that an order asks for, ticked when the board has it. A tap shows its chain.
#pragma once

#include "engine/runtime/View.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class TaskImageView : public View {
public:
    explicit TaskImageView(Mount mount);

    void Init(bool present, int id);
    void ChangeBg(bool present) const { SelectBg.SetActive(present); }

    Image& image = Bind<Image>("image");

private:
    void Click();

    Node& SelectBg = Bind("SelectBg");
    int itemId = 0;
};

} // namespace Lumbrook
