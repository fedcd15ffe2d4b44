// Runs a story branch: a fixed chain of orders on a board of its own, whose best rewards change the home map.
#pragma once

#include "board/orders/TaskBranch.h"
#include "framework/Enums.h"
#include "meta/events/TimedEvent.h"

#include <memory>

namespace Lumbrook {

class BranchManager : public TimedEvent {
public:
    /// A branch's orders and levels have the ids from its type times this.
    static constexpr int IdsPerBranch = 100;

    void Init() override;

    /// Undefined while none runs.
    BranchType CurBranch() const;
    int CurBranchIndex() const { return static_cast<int>(CurBranch()); }
    int BranchLevel() const { return Level(); }
    int64_t BranchTime() const { return SecondsLeft(); }
    int LevelTableId(int level) const override { return CurBranchIndex() * IdsPerBranch + level; }

    /// Starts this branch unless it is the running one, and goes to its board.
    void CreateTaskBranch(BranchType type);

    int TaskId() const;
    /// The id of the running branch's order with this number, from 1.
    int GetTaskId(int index) const { return CurBranchIndex() * IdsPerBranch + index; }
    int DoneTaskNum() const { return TaskId() % IdsPerBranch - 1; }
    bool AllTaskDone() const { return TaskId() < IdsPerBranch; }
    /// Builds the current order; the board asks for that when it opens.
    void ShowCurBranchTask();
    /// Null once the chain is finished.
    const std::shared_ptr<TaskBranch>& CurTask() const { return taskBranch; }
    /// Whether the current order asks for this item.
    bool IsNeeded(int itemId) const;
    /// Delivers the current order, or returns false if the board can't fill it.
    bool DoBranch(NeedImages images, bool showEffect);

    /// For a bridge item claimed on the board: goes home to see its task completed.
    void DoBranchClear(int itemId);
    /// For a bridge item paid on the map: completes its task there and then.
    void DoBranchClearInMain(int itemId);

private:
    Track Saved() const override;
    void Save() const override;
    void End() override;
    void OnLevelUp() override;

    std::shared_ptr<TaskBranch> taskBranch;
};

} // namespace Lumbrook
