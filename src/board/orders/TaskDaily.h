// A companion's order, which pays favour and gold if it is delivered before its deadline.
#pragma once

#include "board/orders/Order.h"
#include "data/TaskRows.h"
#include "framework/time/TimeUtility.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Lumbrook {

enum class RewardTicket;

class TaskDaily : public Order {
public:
    /// What the pop-up needs to show a delivery, which has been credited by then.
    struct Receipt {
        int favorBefore;
        RewardTicket goldTicket;
    };

    TaskDaily(const DRTaskDaily& row, int64_t deadline, int roleId)
        : Order(row.Needs()), table(row), deadline(deadline), roleId(roleId)
    {
    }

    int RoleId() const { return roleId; }
    /// The deadline.
    int64_t Time() const { return deadline; }
    int RewardFavor() const { return table.RewardXp; }
    int RewardGold() const { return table.RewardGold; }
    int64_t SecondsLeft() const { return std::max<int64_t>(0, deadline - TimeUtility::currentTimeSecs()); }

    bool IsDone() const { return receipt.has_value(); }
    void DoneTask(Receipt paid) { receipt = paid; }
    const Receipt& Paid() const { return receipt.value(); }

private:
    const DRTaskDaily& table;
    int64_t deadline;
    int roleId;
    std::optional<Receipt> receipt;
};

} // namespace Lumbrook
