// The bag of the main board. Opened with whether to show the guide's hand.
#pragma once

#include "engine/ui/ScrollView.h"
#include "forms/board/InventoryItem.h"
#include "framework/ui/UGuiForm.h"

#include <deque>

namespace Lumbrook {

class InventoryForm : public UGuiForm {
public:
    explicit InventoryForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;

    void OpenCurInventory();
    /// Makes the cells up to that one as they are needed.
    InventoryItem& Cell(int index);

    ScrollView& scroll = Bind<ScrollView>("Scroll");
    Node& inventoryItem = Bind("inventoryItem");
    Node& transPa = Bind("transPa");
    Node& guideImg = Bind("guideImg");
    std::deque<InventoryItem> curItems;
};

} // namespace Lumbrook
