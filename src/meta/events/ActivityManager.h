// Runs the activity: random orders without end on a board of its own, which grow dearer with its level.
#pragma once

#include "board/orders/TaskActivity.h"
#include "meta/events/TimedEvent.h"

#include <memory>
#include <utility>
#include <vector>

namespace Lumbrook {

class ActivityManager : public TimedEvent {
public:
    /// An activity's levels have the ids from its type times this.
    static constexpr int IdsPerActivity = 1000;
    /// The seconds from a delivery until its prize arrives and its successors are announced.
    static constexpr float DeliveryTime = 1;

    void Init() override;

    /// 0 while none runs.
    int ActivityType() const;
    int64_t ActivityTime() const { return SecondsLeft(); }
    int LevelTableId(int level) const override { return ActivityType() * IdsPerActivity + level; }
    /// Whether a level was gained since this was last asked.
    bool LevelUp() { return std::exchange(levelUp, false); }

    /// Starts this activity unless it is the running one, and goes to its board.
    void GoActivity(int type);

    /// Builds the open orders from the saved record; the board asks for that when it opens.
    void InitTask();
    const std::vector<std::shared_ptr<TaskActivity>>& CurTask() const { return curTasks; }
    /// Whether an open order asks for this item.
    bool IsNeeded(int itemId) const;
    /// Delivers an order, or returns false if it is no longer open or the board can't fill it.
    bool DoneTask(const std::shared_ptr<TaskActivity>& task, NeedImages images);

private:
    Track Saved() const override;
    void Save() const override;
    void End() override;
    void OnLevelUp() override;

    void InitTaskTable();
    void DealTask();

    std::vector<int> allTaskTables;                      ///< the rows that may be dealt at this level
    std::vector<std::shared_ptr<TaskActivity>> curTasks; ///< in the order of the saved entries
    bool levelUp = false;
};

} // namespace Lumbrook
