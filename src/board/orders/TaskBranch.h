// An order of a branch, which adds a page to its story.
#pragma once

#include "board/orders/Order.h"
#include "data/TaskRows.h"

namespace Lumbrook {

class TaskBranch : public Order {
public:
    explicit TaskBranch(const DRBranchTask& row) : Order(row.Needs()), dRtaskBranch(&row) { }

    int TaskId() const { return dRtaskBranch->Id; }
    const std::vector<ItemCount>& NeedItems() const { return Items; }
    int BranchRewardExp() const { return dRtaskBranch->BranchXP; }
    const std::string& BranchTaskName() const { return dRtaskBranch->Name; }
    const std::string& BranchStory() const { return dRtaskBranch->BranchStory; }

private:
    const DRBranchTask* dRtaskBranch;
};

} // namespace Lumbrook
