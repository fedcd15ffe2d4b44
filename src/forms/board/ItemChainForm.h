// An item's merge chain, and below it what a chest may hold or where the chain comes from. Opened with the item's id.
#pragma once

#include "data/BoardRows.h"
#include "engine/ui/Label.h"
#include "forms/board/ItemChainEle.h"
#include "framework/ui/UGuiForm.h"

#include <deque>

namespace Lumbrook {

class ItemChainForm : public UGuiForm {
public:
    explicit ItemChainForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;

    void ShowChainItem(const DRItem& item, const DRCatagory& category);
    void ShowLowItems(const DRItem& item, const DRCatagory& category);
    /// Shows exactly `count` elements, and makes those that are missing.
    void Resize(std::deque<ItemChainEle>& elements, Node& container, size_t count);
    void ShowItemChainInfo(int itemId);

    Widget& Bg = Bind<Widget>("Bg");
    Widget& Sections = Bind<Widget>("Sections");
    Label& showItemCatagory = Bind<Label>("Title");
    Label& showLowInfo = Bind<Label>("showLowInfo");
    Node& itemChainEle = Bind("itemChainEle");
    Node& transPa = Bind("transPa");
    Node& transPa_low = Bind("transPa_low");
    std::deque<ItemChainEle> chain;
    std::deque<ItemChainEle> lowItems;
};

} // namespace Lumbrook
