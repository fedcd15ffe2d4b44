// The rows of the story tasks, their talks, and the orders of every board.
#pragma once

#include "engine/core/Fields.h"
#include "framework/ItemCount.h"

#include <string>
#include <vector>

namespace Lumbrook {

/// A story task.
struct DRTask {
    static constexpr const char* TableName = "Task";

    int Id = 0;
    int Conversation = 0; ///< the Talk row played afterwards, or 0
    int AnimIndex = 0;    ///< the magic repair played afterwards, or 0
    std::string Name;
    int NextTask1 = 0, NextTask2 = 0, NextTask3 = 0;
    int NeedStar = 0;
    int RewardGold = 0;
    int RewardXp = 0;
    int RewardItem = 0;
    FIELDS(Id, Conversation, AnimIndex, Name, NextTask1, NextTask2, NextTask3, NeedStar, RewardGold, RewardXp,
           RewardItem)
    FAMILY(NextTask)

    std::vector<int> NextTasks() const { return UsedIds({NextTask1, NextTask2, NextTask3}); }
};

/// One line of a conversation.
struct DRTalk {
    static constexpr const char* TableName = "Talk";

    int Id = 0;
    int Next = 0;        ///< the next line, if above 0
    int Role = 0;        ///< the speaker
    std::string English; ///< the key of the text
    FIELDS(Id, Next, Role, English)
};

/// A main order, which asks for one of each of its items.
struct DRTaskMain {
    static constexpr const char* TableName = "TaskMain";

    int Id = 0;
    int NextOrder1 = 0, NextOrder2 = 0, NextOrder3 = 0;
    int Item1 = 0, Item2 = 0, Item3 = 0;
    int RewardStar = 0;
    int RewardItem = 0;
    FIELDS(Id, NextOrder1, NextOrder2, NextOrder3, Item1, Item2, Item3, RewardStar, RewardItem)
    FAMILY(NextOrder)
    FAMILY(Item)

    std::vector<int> NextOrders() const { return UsedIds({NextOrder1, NextOrder2, NextOrder3}); }
    std::vector<Lumbrook::ItemCount> Needs() const { return UsedPairs({{Item1, 1}, {Item2, 1}, {Item3, 1}}); }
};

/// A companion's order. Rows ascend by Level.
struct DRTaskDaily {
    static constexpr const char* TableName = "TaskDaily";

    int Id = 0;
    int Level = 0;      ///< the top of the band of player levels that get it
    int TimeLimite = 0; ///< in seconds
    int Item1 = 0, ItemNum1 = 0;
    int Item2 = 0, ItemNum2 = 0;
    int RewardXp = 0; ///< the companion's affection
    int RewardGold = 0;
    FIELDS(Id, Level, TimeLimite, Item1, ItemNum1, Item2, ItemNum2, RewardXp, RewardGold)
    FAMILY(Item)
    FAMILY(ItemNum)

    std::vector<Lumbrook::ItemCount> Needs() const { return UsedPairs({{Item1, ItemNum1}, {Item2, ItemNum2}}); }
};

/// An order for a treasure key. Rows ascend by Level.
struct DRTaskTreasure {
    static constexpr const char* TableName = "TaskTreasure";

    int Id = 0;
    int Level = 0; ///< the top of the band of player levels that get it
    int Item1 = 0, ItemNum1 = 0;
    int Item2 = 0, ItemNum2 = 0;
    FIELDS(Id, Level, Item1, ItemNum1, Item2, ItemNum2)
    FAMILY(Item)
    FAMILY(ItemNum)

    std::vector<Lumbrook::ItemCount> Needs() const { return UsedPairs({{Item1, ItemNum1}, {Item2, ItemNum2}}); }
};

/// One of the one or two parts of an activity order. Rows ascend by Level.
struct DRTaskActivity {
    static constexpr const char* TableName = "TaskActivity";

    int Id = 0;
    int Level = 0; ///< the activity level from which it is dealt
    int Item = 0;
    int CashNum = 0; ///< points, whose sum chooses the order's prize
    int Exp = 0;
    FIELDS(Id, Level, Item, CashNum, Exp)
};

/// A branch order, by branch type * 100 + its number from 1.
struct DRBranchTask {
    static constexpr const char* TableName = "BranchTask";

    int Id = 0;
    std::string Name;
    int Item1 = 0, ItemNum1 = 0;
    int Item2 = 0, ItemNum2 = 0;
    int Item3 = 0, ItemNum3 = 0;
    int BranchXP = 0;
    std::string BranchStory; ///< the key of the page that it adds to the story book
    FIELDS(Id, Name, Item1, ItemNum1, Item2, ItemNum2, Item3, ItemNum3, BranchXP, BranchStory)
    FAMILY(Item)
    FAMILY(ItemNum)

    std::vector<Lumbrook::ItemCount> Needs() const
    {
        return UsedPairs({{Item1, ItemNum1}, {Item2, ItemNum2}, {Item3, ItemNum3}});
    }
};

} // namespace Lumbrook
