// One task of the story, and how far the player has come with it.
#pragma once

#include "data/TaskRows.h"
#include "framework/Enums.h"

namespace Lumbrook {

class TaskMap {
public:
    explicit TaskMap(const DRTask& row) : taskTable(row) { }

    /// A bridge is won in a branch instead of bought with stars.
    static bool IsBridge(int taskId) { return taskId > LastStoryId; }

    int TaskId() const { return taskTable.Id; }
    TaskState TState() const { return tState; }
    bool Ready() const { return tState == TaskState::Ready; }
    bool IsOpen() const { return tState == TaskState::Doing || Ready(); }

    int NeedStar() const { return taskTable.NeedStar; }
    int RewardExp() const { return taskTable.RewardXp; }
    int RewardGold() const { return taskTable.RewardGold; }
    int RewardItem() const { return taskTable.RewardItem; }
    std::vector<int> NextTasks() const { return taskTable.NextTasks(); }
    /// The key of its name.
    const std::string& TaskName() const { return taskTable.Name; }
    int AnimIndex() const { return taskTable.AnimIndex; }
    int TalkId() const { return taskTable.Conversation; }

private:
    friend class TaskManager;

    static constexpr int LastStoryId = 10000;

    const DRTask& taskTable;
    TaskState tState = TaskState::Create;
};

} // namespace Lumbrook
