// The treasure dig: each shovel opens one of five spots and finds one of the day's five chests.
#pragma once

#include "engine/ui/Label.h"
#include "forms/rewards/DailyForm.h"

namespace Lumbrook {

/// A chest on the shelf, which opens once it has been found.
class ChestItem : public View {
public:
    using View::View;

    void SetState(bool open);
    const Sprite* OpenImage() const { return OpenObj.sprite; }

private:
    Node& CloseObj = Bind("CloseObj");
    Image& OpenObj = Bind<Image>("OpenObj");
};

/// A spot to dig at.
class TreasureItem : public View {
public:
    using View::OnClick;
    using View::View;

    void Open(bool dug);

private:
    Image& ItemImage = Bind<Image>("ItemImage");
    Node& Glint = Bind("Glint");
};

class TreasureForm : public DailyForm {
public:
    explicit TreasureForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void InitState() override;
    void Dig(int spot);
    void ShowNoShovelTip();

    Label& TreasureNumText = Bind<Label>("TreasureNumText");
    Node& TipObj = Bind("TipObj");
    std::deque<ChestItem> ChestItemList = Each<ChestItem>("ChestItemList"); ///< chest k is entry k - 1
    std::deque<TreasureItem> treasureItemList = Each<TreasureItem>("treasureItemList");
    std::vector<int> closeChests; ///< the ids of those still to be found
};

} // namespace Lumbrook
