// Answers the board's and the forms' questions about content, and knows which items the player has discovered.
#pragma once

#include "data/BoardRows.h"
#include "data/CheckerObjectInfo.h"
#include "data/RewardRows.h"
#include "data/TaskRows.h"
#include "framework/GameComponent.h"
#include "framework/ItemCount.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Lumbrook {

class ResManager : public GameComponent {
public:
    void Init() override;

    // None for an id without a row.
    static const DRItem* GetItem(int id);
    static const DRResBox* GetResBox(int id);
    static const DRChest* GetChest(int id);
    static const DRSpecialBox* GetSpecialBox(int id);
    static const DRCatagory* GetCategory(int id);
    static const DRTaskMain* GetTaskMain(int id);
    static const DRTaskDaily* GetTaskDaily(int id);
    static const DRTaskTreasure* GetTaskTreasure(int id);
    static const DRRewardTreasure* GetTreasure(int id);

    // An Error for an id without a row.
    static const Sprite* GetItemSprite(int id);
    static std::vector<int> GetChestDrops(int id);
    static std::vector<ItemCount> GetTreasureReward(int id);

    /// The price in gold of the bag slot of that number.
    static int GetBagPrice(int id);

    // A random order of the player's band of levels, other than the one before; none if there is no such order.
    static const DRTaskDaily* GetOneDaily(int level, int preId);
    static const DRTaskTreasure* GetOneTreasure(int level, int preId);

    bool IsUnlcokItem(int id) const { return curItems.contains(id); }
    /// Marks an item as discovered.
    void ReflashShowItem(int itemId);

    void SetCheckerAsset(std::string name, CheckerObjectInfo info);
    const CheckerObjectInfo& GetCheckerAsset(std::string_view name) const;

private:
    std::unordered_set<int> curItems;
    std::map<std::string, CheckerObjectInfo, std::less<>> checkerInfoDic;
};

} // namespace Lumbrook
