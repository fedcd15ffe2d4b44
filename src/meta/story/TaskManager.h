// The story: which tasks are open and done, the stars that pay for them, and the chests for every ten and every area.
#pragma once

#include "data/RewardRows.h"
#include "framework/GameComponent.h"
#include "framework/ui/PopupSteps.h"
#include "meta/economy/PendingRewards.h"
#include "meta/story/TaskMap.h"

#include <map>

namespace Lumbrook {

class TaskManager : public GameComponent {
public:
    static constexpr int TenNeed = 10;

    /// The task on which the map centres when it is next entered, or 0. A bridge is completed then.
    int curShowTask = 0;

    void Init() override;

    /// None for an id without a row.
    TaskMap* GetTask(int id);
    bool IsDone(int id) const;
    /// The ids of the open tasks, oldest first.
    const std::vector<int>& DoingTasks() const;
    bool HasReady() const;
    int DoneNum() const;

    int StarNum() const;
    void AddStar(int num);

    void CreateNewTask(int id);
    /// Does nothing unless the task is ready. The map plays its scene and then calls TaskComplete.
    void DoTask(TaskMap& task);
    /// Pays a task whose scene has played, and lets the pop-ups behind it go on.
    void TaskComplete(int id);
    void DoneBranchTask(int id);

    // Progress towards the next chests. After the last chest of a kind it stays full, with nothing to claim.
    int TenNum() const;
    int AreaNum() const;
    int AreaNeed() const;
    bool HasTenReward() const;
    bool HasAreaReward() const;
    bool HasReward() const { return HasTenReward() || HasAreaReward(); }
    std::vector<ItemCount> TenRewards() const;
    std::vector<ItemCount> AreaRewards() const;
    /// The next area's row, or the last one's when all are claimed.
    const DRRewardTreasure* GetCurAreaReward() const;

    void GetTenReward();
    void GetAreaReward();

    /// Counts as had what the story gives, as it came back older than the wallet: the chests reached, and the open
    /// tasks that the stars paid for.
    void SettleOlder();
    /// Brings the story up to what the wallet was paid for, or is owed: a task paid for counts as done, and a chest as
    /// claimed, without paying again. In play the two agree, and it changes nothing.
    void CatchUp(const Receipts& paid);
    /// What the story has paid: its tasks done and its chests claimed.
    Receipts Paid() const;
    /// The task pays nothing when it is done. An owed list of the build before says so of a task.
    void Withhold(int id);

private:
    /// What a done task still owes while its scene plays.
    struct Completion {
        PopupStep step;
        RewardTicket ticket;
    };

    void Open(TaskMap& task);
    void MarkDone(TaskMap& task);
    void ReflashTask(bool force);

    std::map<int, TaskMap> allTasks;
    std::map<int, Completion> completeTasks;
    bool reflashTaskState = false;
};

} // namespace Lumbrook
