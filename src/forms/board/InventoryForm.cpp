/*
 * Fills the bag with one cell for each open slot and, after them, one cell that offers the next
 * slot for sale. Cells are made on demand and reused at the next opening, and a paid offer comes
 * back through OpenCurInventory.
 */
#include "forms/board/InventoryForm.h"

#include "board/BoardMainManager.h"
#include "framework/GameMain.h"

#include <string>

namespace Lumbrook {

InventoryForm::InventoryForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void InventoryForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    const InventoryData& bag = BoardMainManager::GetInventoryData();
    for (int slot = 0; slot < bag.OpenNum; ++slot)
        Cell(slot).Init(slot < std::ssize(bag.Items) ? std::optional(bag.Items[slot]) : std::nullopt);
    // With 8 open slots, cells 0 to 7 are the bag and cell 8 offers slot number 9.
    Cell(bag.OpenNum).InitBuy(bag.OpenNum + 1);
    guideImg.SetActive(userData.Or(false));
    scroll.ScrollTo(0);
}

void InventoryForm::OnClose(bool)
{
    GameMain::BoardMain().SetBagOpen(false);
}

void InventoryForm::OpenCurInventory()
{
    BoardMainManager::BuyInventory();
    const int slots = BoardMainManager::GetInventoryData().OpenNum;
    // The cell that made the offer becomes the new empty slot, and the one after it takes over the
    // offer.
    Cell(slots - 1).Init(std::nullopt);
    Cell(slots).InitBuy(slots + 1);
    scroll.ScrollTo(scroll.Range());
}

InventoryItem& InventoryForm::Cell(int index)
{
    while (std::ssize(curItems) <= index) {
        Node& cell = curItems.emplace_back(Copy(inventoryItem, transPa), [this] { OpenCurInventory(); }).Root();
        cell.name = "Slot" + std::to_string(curItems.size());
    }
    return curItems[index];
}

} // namespace Lumbrook
