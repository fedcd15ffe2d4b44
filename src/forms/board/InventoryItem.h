// One cell of the bag: a slot with or without an item, or the offer of one more slot.
#pragma once

#include "data/Records.h"
#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

#include <functional>
#include <optional>

namespace Lumbrook {

class InventoryItem : public View {
public:
    /// `onSlotPaid` is called once the player has paid for the slot that this cell offers.
    InventoryItem(Mount mount, std::function<void()> onSlotPaid);

    void Init(std::optional<CheckerItemAttr> entry);
    void InitBuy(int slotNumber);

private:
    void BtnClick();
    bool PayForSlot() const;

    Button& buySlot = Bind<Button>("buySlot");
    Label& PriceText = Bind<Label>("PriceText");
    Image& itemImg = Bind<Image>("itemImg");
    int maxNum = 0; ///< the number of the slot on offer
    std::optional<CheckerItemAttr> curItem;
};

} // namespace Lumbrook
