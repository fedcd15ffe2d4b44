// What managers, boards and forms announce to one another over the event bus.
#pragma once

#include "engine/core/EventService.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

#include <memory>
#include <string>

namespace Lumbrook {

struct BranchData;
class TaskActivity;
class TaskDaily;
class TaskNormal;
class TaskTreasure;
class TileEntity;

// The board.
struct TileChangeEventArgs : EventArgs<TileChangeEventArgs> { };
struct OnBottomItemChangeEventArgs : EventArgs<OnBottomItemChangeEventArgs> { };
struct CurItemChangeEventArgs : EventArgs<CurItemChangeEventArgs> {
    Handle<TileEntity> curEntity; ///< empty when nothing is selected
};

// Orders. Each is announced a second after it was dealt, and may have gone by then.
struct MainTaskCreateEventArgs : EventArgs<MainTaskCreateEventArgs> {
    std::shared_ptr<TaskNormal> Task;
};
struct MainTreasureCreateEventArgs : EventArgs<MainTreasureCreateEventArgs> {
    std::shared_ptr<TaskTreasure> Task;
};
struct ActivityTaskCreateEventArgs : EventArgs<ActivityTaskCreateEventArgs> {
    std::shared_ptr<TaskActivity> Task;
};
/// A companion has a request.
struct TaskDailyReflashEventArgs : EventArgs<TaskDailyReflashEventArgs> {
    std::shared_ptr<TaskDaily> Task;
};
/// The player has read that request.
struct MainDailyCreateEventArgs : EventArgs<MainDailyCreateEventArgs> {
    std::shared_ptr<TaskDaily> Task;
};

// The economy.
struct LevelUpEventArgs : EventArgs<LevelUpEventArgs> { };
struct GiftCountChangeEventArgs : EventArgs<GiftCountChangeEventArgs> { };
struct TaskTreasureReflashEventArgs : EventArgs<TaskTreasureReflashEventArgs> { };
struct RewardChangeEventArgs : EventArgs<RewardChangeEventArgs> {
    Lumbrook::RewardType RewardType;
    int Num;
};
struct InfinityEnergyStateEventArgs : EventArgs<InfinityEnergyStateEventArgs> {
    bool IsOpen;
};
struct RoleChangeEventArgs : EventArgs<RoleChangeEventArgs> {
    int Index;
};
struct OpenGameFuncEventArgs : EventArgs<OpenGameFuncEventArgs> {
    FunctionType curOpenFunc;
};
/// A red dot comes or goes.
struct TipChangeEventArgs : EventArgs<TipChangeEventArgs> {
    TipType Index;
    bool Show;
};

// The story.
struct TaskReflashEventArgs : EventArgs<TaskReflashEventArgs> { };
struct TaskStarChangeEventArgs : EventArgs<TaskStarChangeEventArgs> { };
struct TaskCreateEventArgs : EventArgs<TaskCreateEventArgs> {
    int TaskId;
};
struct TaskDoneEventArgs : EventArgs<TaskDoneEventArgs> {
    int TaskId;
};

// Timed events.
struct BranchTaskReflashEventArgs : EventArgs<BranchTaskReflashEventArgs> { };
struct BranchRewardTipEventArgs : EventArgs<BranchRewardTipEventArgs> {
    bool HasReward;
};
struct CurBranchInfoChangeEventArgs : EventArgs<CurBranchInfoChangeEventArgs> {
    const BranchData* curBranchData = nullptr;
};

// The platform.
struct LogoutEventArgs : EventArgs<LogoutEventArgs> { };
struct LoginEventArgs : EventArgs<LoginEventArgs> {
    bool Suc;
    std::string Info;
};

} // namespace Lumbrook
