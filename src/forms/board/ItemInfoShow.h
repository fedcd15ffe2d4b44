// The information bar, which describes the selected piece and offers what can be done with it.
#pragma once

#include "forms/board/ShowNeedArea.h"

namespace Lumbrook {

class TileEntity;

class ItemInfoShow : public View {
public:
    explicit ItemInfoShow(Mount mount);

    void Open();

    /// The bar itself, which keeps fingers from the board beneath, and the button at its left that shows the chain.
    const Widget& Bar() const { return bar; }
    const Node& ChainButton() const { return chainButton; }

private:
    void ShowItemInfo(Handle<TileEntity> piece);
    void InitShow();
    void Describe(const TileEntity& piece);
    void ShowActions();
    /// A button that acts on the piece, after which the bar is drawn again.
    void OnAction(std::string_view button, void (*action)(TileEntity&));

    void ShowItemChainInfo();
    void WatchAds();

    Widget& bar = Bind<Widget>("Bar");
    Node& chainButton = Bind("showItemChainBtn");
    Label& titleTxt = Bind<Label>("titleTxt");
    Label& infoTxt = Bind<Label>("infoTxt");
    Image& showItemBG = Bind<Image>("showItemBG");
    Image& showItemImg = Bind<Image>("showItemImg");
    Node& btnInfo = Bind("btnInfo");
    Node& watchAdsBtn = Bind("watchAdsBtn");
    Node& speedUpBtn = Bind("speedUpBtn");
    Label& SpeedTimeText = Bind<Label>("SpeedTimeText");
    Label& SpeedPriceText = Bind<Label>("SpeedPriceText");
    Node& sellItemBtn = Bind("sellItemBtn");
    Label& sellPriceTxt = Bind<Label>("sellPriceTxt");
    Node& unlockItemBtn = Bind("unlockItemBtn");
    Label& unlockNumTxt = Bind<Label>("unlockNumTxt");
    Node& breakBubbleBtn = Bind("breakBubbleBtn");
    Label& bubbleCostNum = Bind<Label>("bubbleCostNum");
    Node& openChestBtn = Bind("openChestBtn");
    Label& openTimeTxt = Bind<Label>("openTimeTxt");
    ShowNeedArea itemNeedArea{Part("itemNeedArea")};
    Handle<TileEntity> curShowEntity;
};

} // namespace Lumbrook
