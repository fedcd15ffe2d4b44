// A companion's order, which pays favour and gold if it is delivered before its deadline.
#pragma once

#include "board/orders/Order.h"
#include "data/TaskRows.h"

#include <cstdint>

namespace Lumbrook {

class TaskDaily : public Order {
public:
    TaskDaily(const DRTaskDaily& row, int64_t deadline, int roleId)
        : Order(row.Needs()), table(row), deadline(deadline), roleId(roleId)
    {
    }

    int RoleId() const { return roleId; }
    /// The deadline.
    int64_t Time() const { return deadline; }
    int RewardFavor() const { return table.RewardXp; }
    int RewardGold() const { return table.RewardGold; }

private:
    const DRTaskDaily& table;
    int64_t deadline;
    int roleId;
};

} // namespace Lumbrook
