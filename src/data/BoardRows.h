// The rows of the tables that say what can stand on a board.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "framework/Enums.h"
#include "framework/ItemCount.h"

#include <string>
#include <vector>

namespace Lumbrook {

/// The items of a chain have the ids base + level, where the base is a multiple of 100.
struct DRItem {
    static constexpr const char* TableName = "Item";

    int Id = 0;
    std::string Name;
    std::string Image;
    ItemType Type{};
    int MergeId = 0;  ///< what two of these merge into, if above 0
    int Category = 0; ///< the chain, and for a Reward item the RewardType that it pays
    int Level = 0;
    int SellPrice = 0;         ///< in gold
    int BreakBubblePrice = 0;  ///< in diamonds
    int UnlockSpiderPrice = 0; ///< in diamonds
    std::string Instruction;
    int RewardNum = 0; ///< what a Reward item pays
    FIELDS(Id, Name, Image, Type, MergeId, Category, Level, SellPrice, BreakBubblePrice, UnlockSpiderPrice, Instruction,
           RewardNum)
};

/// A merge chain.
struct DRCatagory {
    static constexpr const char* TableName = "Catagory";

    int Id = 0;
    std::string Name;
    int MaxLevel = 0;
    int FatherItem1 = 0, FatherItem2 = 0, FatherItem3 = 0; ///< the items that it is created from
    FIELDS(Id, Name, MaxLevel, FatherItem1, FatherItem2, FatherItem3)
    FAMILY(FatherItem)

    std::vector<int> FatherItems() const { return UsedIds({FatherItem1, FatherItem2, FatherItem3}); }
};

/// A generator, by its item id. It draws its products from a bag that holds Num_n of each DropId_n.
struct DRResBox {
    static constexpr const char* TableName = "ResBox";

    int Id = 0;
    Lumbrook::ResBoxType ResBoxType{};
    bool CanWatchAd = false;
    bool IsSpiderBox = false;
    int SpeedUpPrice = 0; ///< diamonds for a whole recharge
    int StorageLimit = 0;
    int UnitDropTime = 0;  ///< seconds to restore one production
    int MinDropNum = 0;    ///< the productions of a new generator, and of one recharge
    int SurplusItemId = 0; ///< what it leaves when it is used up
    int DropId_1 = 0, Num_1 = 0;
    int DropId_2 = 0, Num_2 = 0;
    int DropId_3 = 0, Num_3 = 0;
    int DropId_4 = 0, Num_4 = 0;
    int DropId_5 = 0, Num_5 = 0;
    FIELDS(Id, ResBoxType, CanWatchAd, IsSpiderBox, SpeedUpPrice, StorageLimit, UnitDropTime, MinDropNum, SurplusItemId,
           DropId_1, Num_1, DropId_2, Num_2, DropId_3, Num_3, DropId_4, Num_4, DropId_5, Num_5)
    FAMILY(DropId_)
    FAMILY(Num_)

    /// The entries of a full bag.
    std::vector<ItemCount> Drops() const
    {
        std::vector<ItemCount> drops;
        for (int i = 0; i < Num_Count(); ++i)
            if (GetNum_At(i) > 0)
                drops.push_back({GetDropId_At(i), GetNum_At(i)});
        return drops;
    }
};

/// A chest, by its item id.
struct DRChest {
    static constexpr const char* TableName = "Chest";

    int Id = 0;
    bool IsNeedEnergy = false;
    int ColdTime = 0;     ///< seconds to open
    int SpeedUpPrice = 0; ///< diamonds for the whole ColdTime
    int BaseStorage = 0;
    int MaxStorage = 0;
    std::string MayDrop; ///< "item-weight,item-weight"
    FIELDS(Id, IsNeedEnergy, ColdTime, SpeedUpPrice, BaseStorage, MaxStorage, MayDrop)

    /// MayDrop as pairs of item and weight.
    std::vector<ItemCount> Loot() const
    {
        std::vector<ItemCount> loot;
        for (const std::string_view entry : Engine::Split(MayDrop, ',')) {
            const auto parts = Engine::Split(entry, '-');
            const auto item = Engine::ParseNumber<int>(parts.front());
            const auto weight = Engine::ParseNumber<int>(parts.back());
            if (parts.size() != 2 || !item || !weight)
                throw Engine::Error("Chest {}: expected item-weight in MayDrop, found '{}'", Id, entry);
            loot.push_back({*item, *weight});
        }
        return loot;
    }
};

/// A box that produces once it has been fed its needs, by its item id.
struct DRSpecialBox {
    static constexpr const char* TableName = "SpecialBox";

    int Id = 0;
    Lumbrook::SpecialBoxType SpecialBoxType{};
    int NeedId_1 = 0, Num_1 = 0;
    int NeedId_2 = 0, Num_2 = 0;
    int NeedId_3 = 0, Num_3 = 0;
    int ChangeId = 0; ///< the ResBox row that it then produces from
    FIELDS(Id, SpecialBoxType, NeedId_1, Num_1, NeedId_2, Num_2, NeedId_3, Num_3, ChangeId)
    FAMILY(NeedId_)
    FAMILY(Num_)

    std::vector<ItemCount> Needs() const
    {
        return UsedPairs({{NeedId_1, Num_1}, {NeedId_2, Num_2}, {NeedId_3, Num_3}});
    }
};

struct DRProperties {
    static constexpr const char* TableName = "Properties";

    int Id = 0;
    int PropType = 0;
    int EffectiveTime = 0;
    FIELDS(Id, PropType, EffectiveTime)
};

/// The price in gold of a bag slot, by its number from 1.
struct DRInventoryPrice {
    static constexpr const char* TableName = "InventoryPrice";

    int Id = 0;
    int InventoryPrice = 0;
    FIELDS(Id, InventoryPrice)
};

} // namespace Lumbrook
