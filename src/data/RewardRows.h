// The rows of the tables that pay the player or sell to them.
#pragma once

#include "engine/core/Fields.h"
#include "framework/Enums.h"
#include "framework/ItemCount.h"

#include <string>
#include <vector>

namespace Lumbrook {

/// A player level, and the rewards for leaving it.
struct DRLevel {
    static constexpr const char* TableName = "Level";

    int Id = 0;
    int Exp = 0;
    int RewardItem_1 = 0, RewardItemNum_1 = 0;
    int RewardItem_2 = 0, RewardItemNum_2 = 0;
    int RewardItem_3 = 0, RewardItemNum_3 = 0;
    FIELDS(Id, Exp, RewardItem_1, RewardItemNum_1, RewardItem_2, RewardItemNum_2, RewardItem_3, RewardItemNum_3)
    FAMILY(RewardItem_)
    FAMILY(RewardItemNum_)

    std::vector<ItemCount> Rewards() const
    {
        return UsedPairs(
            {{RewardItem_1, RewardItemNum_1}, {RewardItem_2, RewardItemNum_2}, {RewardItem_3, RewardItemNum_3}});
    }
};

/// A companion's star level, by (companion id % 1000) * 1000 + stars.
struct DRRole {
    static constexpr const char* TableName = "Role";

    int Id = 0;
    int Xp = 0; ///< the affection needed to pass it
    int Reward_1 = 0, RewardNum_1 = 0;
    int Reward_2 = 0, RewardNum_2 = 0;
    int Reward_3 = 0, RewardNum_3 = 0;
    FIELDS(Id, Xp, Reward_1, RewardNum_1, Reward_2, RewardNum_2, Reward_3, RewardNum_3)
    FAMILY(Reward_)
    FAMILY(RewardNum_)

    std::vector<ItemCount> Rewards() const
    {
        return UsedPairs({{Reward_1, RewardNum_1}, {Reward_2, RewardNum_2}, {Reward_3, RewardNum_3}});
    }
};

/// A step of an event's track, by branch type * 100 + level or activity type * 1000 + level.
struct DRBranchLevel {
    static constexpr const char* TableName = "BranchLevel";

    int Id = 0;
    int Exp = 0;
    int Reward = 0, Reward_Num = 0;       ///< the free reward
    int Ticket = 0, Ticket_Num = 0;       ///< the reward for holders of the pass
    int Reward_Lev1 = 0, Reward_Lev2 = 0; ///< how grandly each of the two is shown
    FIELDS(Id, Exp, Reward, Reward_Num, Ticket, Ticket_Num, Reward_Lev1, Reward_Lev2)
    FAMILY(Reward_Lev)
};

/// 1 to 5 are the dig's chests, 100 + n the ten-task rewards, 1000 + n the areas' and above 10000 the dig spots'.
struct DRRewardTreasure {
    static constexpr const char* TableName = "RewardTreasure";

    int Id = 0;
    std::string Name;
    std::string Image;
    int Reward_1 = 0, Reward_Num_1 = 0;
    int Reward_2 = 0, Reward_Num_2 = 0;
    int Reward_3 = 0, Reward_Num_3 = 0;
    int Probability = 0; ///< a chest's weight, an area's number of tasks, or a dig spot's bound of done tasks
    FIELDS(Id, Name, Image, Reward_1, Reward_Num_1, Reward_2, Reward_Num_2, Reward_3, Reward_Num_3, Probability)
    FAMILY(Reward_)
    FAMILY(Reward_Num_)

    std::vector<ItemCount> Rewards() const
    {
        return UsedPairs({{Reward_1, Reward_Num_1}, {Reward_2, Reward_Num_2}, {Reward_3, Reward_Num_3}});
    }
};

struct DRShop {
    static constexpr const char* TableName = "Shop";

    int Id = 0;
    int ItemId = 0; ///< a reward id or an item id
    int ItemNum = 0;
    ShopItemType ItemType{}; ///< the shelf
    ShopPriceType PriceType{};
    int Price = 0;
    FIELDS(Id, ItemId, ItemNum, ItemType, PriceType, Price)
};

/// A gift pack, on sale for a while.
struct DRGift {
    static constexpr const char* TableName = "Gift";

    int Id = 0;
    std::string ProductId;
    int Type = 0; ///< offers of one type replace each other
    std::string Iamge;
    std::string Name;
    std::string Des;
    int OffPrice = 0;
    int HaveHour = 0; ///< how long an offer lasts
    int Reward1 = 0, Reward1_Num = 0;
    int Reward2 = 0, Reward2_Num = 0;
    int Reward3 = 0, Reward3_Num = 0;
    int Reward4 = 0, Reward4_Num = 0;
    int Reward5 = 0, Reward5_Num = 0;
    FIELDS(Id, ProductId, Type, Iamge, Name, Des, OffPrice, HaveHour, Reward1, Reward1_Num, Reward2, Reward2_Num,
           Reward3, Reward3_Num, Reward4, Reward4_Num, Reward5, Reward5_Num)
    FAMILY(Reward)

    std::vector<ItemCount> Rewards() const
    {
        return UsedPairs({{Reward1, Reward1_Num},
                          {Reward2, Reward2_Num},
                          {Reward3, Reward3_Num},
                          {Reward4, Reward4_Num},
                          {Reward5, Reward5_Num}});
    }
};

/// A sign-in day, from 1 to 7.
struct DRSignIn {
    static constexpr const char* TableName = "SignIn";

    int Id = 0;
    int Reward1 = 0, Reward1_Num = 0;
    int Reward2 = 0, Reward2_Num = 0;
    int Reward3 = 0, Reward3_Num = 0;
    FIELDS(Id, Reward1, Reward1_Num, Reward2, Reward2_Num, Reward3, Reward3_Num)
    FAMILY(Reward)

    std::vector<ItemCount> Rewards() const
    {
        return UsedPairs({{Reward1, Reward1_Num}, {Reward2, Reward2_Num}, {Reward3, Reward3_Num}});
    }
};

/// A cell of the lucky wheel, from 0 to 8.
struct DRLottery {
    static constexpr const char* TableName = "Lottery";

    int Id = 0;
    int Reward = 0, Reward_Num = 0;
    int Probability = 0; ///< its weight, which is 1 for the grand prize
    FIELDS(Id, Reward, Reward_Num, Probability)
};

} // namespace Lumbrook
