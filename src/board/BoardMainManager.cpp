/*
 * Keeps the bag and the saved cells of the main board in the player's settings. A change to the
 * bag goes straight into the live record and is saved at once. Opening builds the grid first and
 * sets up the orders after it.
 */
#include "board/BoardMainManager.h"

#include "data/GameSetting.h"
#include "framework/procedures/ProcedurePreload.h"

#include <algorithm>

namespace Lumbrook {

void BoardMainManager::OpenMap(GameMode mode)
{
    BoardManager::OpenMap(mode);
    task.InitTask();
    ReflashTaskState();
}

const InventoryData& BoardMainManager::GetInventoryData()
{
    return GameSetting::CurInventoryData();
}

bool BoardMainManager::AddToBag(const CheckerItemAttr& entry)
{
    InventoryData& bag = GameSetting::CurInventoryData();
    // With OpenNum at 5, a fifth entry still fits and a sixth is refused, with nothing saved.
    if (std::ssize(bag.Items) >= bag.OpenNum)
        return false;
    bag.Items.push_back(entry);
    GameSetting::SaveInventory();
    return true;
}

void BoardMainManager::RemoveFormBag(const CheckerItemAttr& entry)
{
    auto& items = GameSetting::CurInventoryData().Items;
    // The projection compares addresses, so of two equal entries the very one passed in goes.
    auto found = std::ranges::find(items, &entry, [](const CheckerItemAttr& item) { return &item; });
    if (found == items.end())
        found = std::ranges::find(items, entry);
    if (found == items.end())
        return;
    // `entry` may lie in this very list, so it must not be read after the erase.
    items.erase(found);
    GameSetting::SaveInventory();
}

void BoardMainManager::BuyInventory()
{
    ++GameSetting::CurInventoryData().OpenNum;
    GameSetting::SaveInventory();
}

BoardManager::SavedRecords BoardMainManager::Saved() const
{
    return {GameSetting::CurCheckerItemData(), GameSetting::SaveCheckerItem, GameSetting::CurCheckerNeedData(),
            GameSetting::SaveCheckerNeed};
}

const char* BoardMainManager::Layout() const
{
    return ProcedurePreload::MapAssetNames[1];
}

} // namespace Lumbrook
