/*
 * Moves a story branch from order to order, keeping its state in the saved record. Starting one
 * resets the track and sets the first order's id; the board builds that order with
 * ShowCurBranchTask, and a delivery steps the id and adds exp to the shared track. Bridge items
 * take another path, straight to the story tasks.
 */
#include "meta/events/BranchManager.h"

#include "board/BoardEventManager.h"
#include "data/GameSetting.h"
#include "data/SavedRecords.h"
#include "engine/runtime/ProcedureService.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/procedures/ProcedureGame.h"
#include "framework/procedures/ProcedureMain.h"
#include "meta/shop/ShopManager.h"
#include "meta/story/TaskManager.h"
#include "services/EventTrack.h"

namespace Lumbrook {
namespace {

BranchData& Record()
{
    return GameSetting::CurBranchData();
}

/// Bridge k of branch t is the item (t + 2) × 10000 + k, and completes the story task t × 10000 + k.
int BridgeTask(int itemId)
{
    // Item 30004 gives (3 - 2) × 10000 + 4 = task 10004. Only the last digit is kept, so k runs
    // from 0 to 9.
    constexpr int IdsPerType = 10000;
    return (itemId / IdsPerType - 2) * IdsPerType + itemId % 10;
}

} // namespace

void SettleOlderBranch()
{
    GameMain::BranchManager().SettleOlder();
}

void BranchManager::Init()
{
    GameComponent::Init();
    ReflashReward();
}

BranchType BranchManager::CurBranch() const
{
    return Record().curBranchType;
}

void BranchManager::CreateTaskBranch(BranchType type)
{
    if (type != CurBranch()) {
        GameSetting::ResetBranchCheckerItem();
        GameSetting::ResetBranchCheckerNeed();
        // The type comes first, because GetTaskId and the track's rows are worked out from it:
        // type 2 starts at order 201.
        Record().curBranchType = type;
        Record().BranchTaskId = GetTaskId(1);
        StartTrack();
        Save();
        GameMain::ShopManager().ReflashEventItem(true);
        EventTrack::ActivityTime();
    }
    if (auto* home = Game::Procedure().Current<ProcedureMain>())
        home->OpenBranch();
}

int BranchManager::TaskId() const
{
    return Record().BranchTaskId;
}

void BranchManager::ShowCurBranchTask()
{
    taskBranch = AllTaskDone() ? nullptr : std::make_shared<TaskBranch>(Table<DRBranchTask>()[TaskId()]);
}

bool BranchManager::IsNeeded(int itemId) const
{
    return taskBranch && taskBranch->Wants(itemId);
}

bool BranchManager::DoBranch(NeedImages images, bool showEffect)
{
    if (!taskBranch || !taskBranch->TakePieces(showEffect ? images : NeedImages{}))
        return false;

    // Read now, since ShowCurBranchTask replaces the order. AddExp follows the change of id
    // because its Save stores that too.
    const int exp = taskBranch->BranchRewardExp();
    const int next = TaskId() + 1;
    // After the last order the id drops below 100: if 112 is the last, 113 isn't in the table and
    // becomes 13, so AllTaskDone holds and DoneTaskNum gives 12.
    Record().BranchTaskId = Table<DRBranchTask>().Has(next) ? next : next % IdsPerBranch;
    ShowCurBranchTask();
    AddExp(exp);
    GameMain::BoardEvent().ReflashTaskState();
    return true;
}

void BranchManager::DoBranchClear(int itemId)
{
    TaskManager& story = GameMain::TaskManager();
    const int taskId = BridgeTask(itemId);
    if (story.IsDone(taskId))
        return;

    // The task is saved with the claim, so that a quit on the way home loses only its scene.
    story.DoneBranchTask(taskId);
    // PlaceCamera takes this id when the map opens, and centres the view on the task.
    story.curShowTask = taskId;
    if (auto* board = Game::Procedure().Current<ProcedureGame>())
        board->GoMain();
}

void BranchManager::DoBranchClearInMain(int itemId)
{
    GameMain::TaskManager().DoneBranchTask(BridgeTask(itemId));
}

TimedEvent::Track BranchManager::Saved() const
{
    BranchData& record = Record();
    return {record.BranchLevel,  record.BranchExp,     record.BranchTime,
            record.BoughtTicket, record.BranchRewards, record.BranchTickets};
}

void BranchManager::Save() const
{
    GameSetting::SaveBranch();
}

void BranchManager::End()
{
    Record().curBranchType = BranchType::Undefined;
    taskBranch = nullptr;
}

void BranchManager::OnLevelUp()
{
    EventTrack::ActivityLevel(CurBranch(), Level());
}

} // namespace Lumbrook
