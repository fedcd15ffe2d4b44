/*
 * Looks up table rows by id, draws random orders for a player's level, and keeps the set of
 * discovered items and the board layouts by name. The lookups and draws are static and read the
 * tables directly, so they use none of the object's state. Discovery lives twice, as a set for
 * quick tests and as the saved list that holds the order; Init builds the set from the list, so it
 * has to run before items are marked.
 */
#include "data/ResManager.h"

#include "data/GameSetting.h"
#include "engine/core/Random.h"
#include "framework/GameConstant.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"

#include <algorithm>
#include <utility>

namespace Lumbrook {

namespace {

constexpr int UnlistedBagPrice = 10000;
constexpr int HighestOrderLevel = 1000;

/// Rows ascend by Level, and the player's band is the first that reaches their level.
template <class Order>
const Order* PickOrder(int level, int previousId)
{
    std::vector<const Order*> candidates;
    int band = HighestOrderLevel;
    for (const Order& order : Table<Order>().All()) {
        if (order.Level < level)
            continue;
        if (order.Level > band)
            break;
        // Set even when the row is the previous order. A band whose sole order is that one
        // therefore yields none, and the search doesn't move up to the next band. With rows at
        // levels 5, 5 and 10, a level 6 player draws from 10 alone.
        band = order.Level;
        if (order.Id != previousId)
            candidates.push_back(&order);
    }
    return candidates.empty() ? nullptr : Game::Random().Pick(candidates);
}

} // namespace

void ResManager::Init()
{
    GameComponent::Init();

    // An id that was saved twice keeps its last place.
    std::vector<int>& discovered = GameSetting::CurItemShowData().Items;
    // Ids left from an earlier run would all count as duplicates below, and the saved list would
    // be emptied.
    curItems.clear();
    // Reversed, the last copy of an id is met first and kept: 3, 5, 3, 7 becomes 5, 3, 7.
    std::ranges::reverse(discovered);
    std::erase_if(discovered, [this](int id) { return !curItems.insert(id).second; });
    std::ranges::reverse(discovered);
}

const DRItem* ResManager::GetItem(int id)
{
    return Table<DRItem>().Find(id);
}

const DRResBox* ResManager::GetResBox(int id)
{
    return Table<DRResBox>().Find(id);
}

const DRChest* ResManager::GetChest(int id)
{
    return Table<DRChest>().Find(id);
}

const DRSpecialBox* ResManager::GetSpecialBox(int id)
{
    return Table<DRSpecialBox>().Find(id);
}

const DRCatagory* ResManager::GetCategory(int id)
{
    return Table<DRCatagory>().Find(id);
}

const DRTaskMain* ResManager::GetTaskMain(int id)
{
    return Table<DRTaskMain>().Find(id);
}

const DRTaskDaily* ResManager::GetTaskDaily(int id)
{
    return Table<DRTaskDaily>().Find(id);
}

const DRTaskTreasure* ResManager::GetTaskTreasure(int id)
{
    return Table<DRTaskTreasure>().Find(id);
}

const DRRewardTreasure* ResManager::GetTreasure(int id)
{
    return Table<DRRewardTreasure>().Find(id);
}

const Sprite* ResManager::GetItemSprite(int id)
{
    const DRItem& item = Table<DRItem>()[id];
    return item.Category == GameConstant::BridgeCategory ? ArtExtension::GetUISprite(item.Image)
                                                         : ArtExtension::GetGameSprite(item.Image);
}

std::vector<int> ResManager::GetChestDrops(int id)
{
    std::vector<int> drops;
    // Loot may name an item more than once; each id is listed once, at its first place.
    for (const ItemCount loot : Table<DRChest>()[id].Loot())
        if (std::ranges::find(drops, loot.x) == drops.end())
            drops.push_back(loot.x);
    return drops;
}

std::vector<ItemCount> ResManager::GetTreasureReward(int id)
{
    return Table<DRRewardTreasure>()[id].Rewards();
}

int ResManager::GetBagPrice(int id)
{
    const DRInventoryPrice* slot = Table<DRInventoryPrice>().Find(id);
    return slot ? slot->InventoryPrice : UnlistedBagPrice;
}

const DRTaskDaily* ResManager::GetOneDaily(int level, int preId)
{
    return PickOrder<DRTaskDaily>(level, preId);
}

const DRTaskTreasure* ResManager::GetOneTreasure(int level, int preId)
{
    return PickOrder<DRTaskTreasure>(level, preId);
}

void ResManager::ReflashShowItem(int itemId)
{
    // A known item returns here, so it is neither listed twice nor saved again.
    if (!curItems.insert(itemId).second)
        return;
    GameSetting::CurItemShowData().Items.push_back(itemId);
    GameSetting::SaveItemShow();
}

void ResManager::SetCheckerAsset(std::string name, CheckerObjectInfo info)
{
    // A layout already held under the name is overwritten in place, which also changes what
    // earlier references from GetCheckerAsset show.
    checkerInfoDic[std::move(name)] = std::move(info);
}

const CheckerObjectInfo& ResManager::GetCheckerAsset(std::string_view name) const
{
    const auto layout = checkerInfoDic.find(name);
    if (layout == checkerInfoDic.end())
        throw Error("the board layout {} is not loaded", name);
    return layout->second;
}

} // namespace Lumbrook
