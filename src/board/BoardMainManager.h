// The main board, with the bag and the orders that pay for the story.
#pragma once

#include "board/BoardManager.h"

namespace Lumbrook {

class BoardMainManager : public BoardManager {
public:
    void OpenMap(GameMode mode) override;

    static const InventoryData& GetInventoryData();
    bool AddToBag(const CheckerItemAttr& entry) override;
    /// Takes out that entry of the bag, or for a copy the first that is equal to it.
    void RemoveFormBag(const CheckerItemAttr& entry) override;
    /// Opens one more slot, which the caller has charged for.
    static void BuyInventory();

private:
    SavedRecords Saved() const override;
    const char* Layout() const override;
};

} // namespace Lumbrook
