// A main order, which pays stars for the story and leads to further orders.
#pragma once

#include "board/orders/Order.h"
#include "data/Records.h"
#include "data/TaskRows.h"

namespace Lumbrook {

class TaskNormal : public Order {
public:
    static constexpr int DismissSeconds = 1800;

    explicit TaskNormal(GameTaskAttr attr);

    const GameTaskAttr& Attr() const { return taskAttr; }
    /// When the wait of a dismissed order ends.
    int64_t Time() const { return taskAttr.Time; }
    bool IsDismissed() const { return Time() > 0; }
    /// In stars.
    int RewardExp() const { return table.RewardStar; }
    std::vector<int> NextTasks() const { return table.NextOrders(); }

    /// Dismisses the order, and returns the seconds until it gives way to its follow-ups.
    int RemoveTask();

private:
    GameTaskAttr taskAttr;
    const DRTaskMain& table;
};

} // namespace Lumbrook
