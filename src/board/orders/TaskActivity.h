// An order of the activity, put together from rows that each ask for one piece.
#pragma once

#include "board/orders/Order.h"
#include "data/Records.h"

namespace Lumbrook {

class TaskActivity : public Order {
public:
    /// Ids without a row are skipped.
    explicit TaskActivity(ActivityTaskAttr attr);

    /// A copy of the saved entry.
    const ActivityTaskAttr& Attr() const { return taskAttr; }
    const std::vector<ItemCount>& Needs() const { return Items; }
    int Score() const { return score; }
    int RewardItem() const { return reward; }

private:
    ActivityTaskAttr taskAttr;
    int score = 0;
    int reward = 0;
};

} // namespace Lumbrook
