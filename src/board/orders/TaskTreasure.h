// One of the day's orders for a treasure key. Each asks for higher levels than its row the later in the day it comes.
#pragma once

#include "board/orders/Order.h"
#include "data/TaskRows.h"

#include <array>

namespace Lumbrook {

class TaskTreasure : public Order {
public:
    static constexpr int RewardKeys = 1;

    TaskTreasure(const DRTaskTreasure& row, int deliveredToday) : Order(row.Needs()), taskId(row.Id)
    {
        for (ItemCount& need : Items)
            need.x += LevelAdd.at(deliveredToday);
    }

    int TaskId() const { return taskId; }

private:
    static constexpr std::array LevelAdd{0, 1, 1, 2, 3, 3};

    int taskId;
};

} // namespace Lumbrook
