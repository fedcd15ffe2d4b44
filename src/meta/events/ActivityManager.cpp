/*
 * Deals random orders, takes their deliveries and feeds the score into the level track of
 * TimedEvent. The open orders exist twice, as saved entries in the record and as live objects in
 * curTasks, and the two lists must keep the same order, because a delivery removes by position. A
 * new level widens the choice of rows for later orders.
 */
#include "meta/events/ActivityManager.h"

#include "board/BoardActivityManager.h"
#include "data/GameSetting.h"
#include "data/SavedRecords.h"
#include "data/TaskRows.h"
#include "engine/core/Random.h"
#include "engine/runtime/ProcedureService.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/procedures/ProcedureMain.h"
#include "meta/economy/PendingRewards.h"
#include "meta/shop/ShopManager.h"

#include <algorithm>
#include <array>

namespace Lumbrook {
namespace {

constexpr int FirstOrderRow = 1001;
constexpr int MostNeeds = 2;

/// How many orders are dealt after each delivery, round and round. It keeps one to four of them open.
constexpr std::array sTaskNum{1, 2, 0, 1, 2, 2, 0, 0, 2, 2, 2, 0, 1, 0, 0};

ActivityData& Record()
{
    return GameSetting::CurActivityData();
}

} // namespace

void SettleOlderActivity()
{
    GameMain::ActivityManager().SettleOlder();
}

void ActivityManager::Init()
{
    GameComponent::Init();
    InitTaskTable();
    ReflashReward();
}

int ActivityManager::ActivityType() const
{
    return Record().ActivityType;
}

void ActivityManager::GoActivity(int type)
{
    // A new activity starts with one fixed order. InitTaskTable reads Level(), so it follows
    // StartTrack. The live orders aren't rebuilt here but in InitTask.
    if (type != ActivityType()) {
        GameSetting::ResetActivityCheckerItem();
        GameSetting::ResetActivityCheckerNeed();
        Record().ActivityType = type;
        Record().Tasks = {ActivityTaskAttr{{FirstOrderRow}}};
        Record().TaskNum = 0;
        StartTrack();
        InitTaskTable();
        Save();
        GameMain::ShopManager().ReflashActivityItem(true);
    }
    if (auto* home = Game::Procedure().Current<ProcedureMain>())
        home->OpenActivity();
}

void ActivityManager::InitTask()
{
    curTasks.clear();
    for (const ActivityTaskAttr& entry : Record().Tasks)
        curTasks.push_back(std::make_shared<TaskActivity>(entry));
}

bool ActivityManager::IsNeeded(int itemId) const
{
    return std::ranges::any_of(curTasks, [itemId](const auto& task) { return task->Wants(itemId); });
}

bool ActivityManager::DoneTask(const std::shared_ptr<TaskActivity>& task, NeedImages images)
{
    // An order that is no longer open is turned away before TakePieces runs, so a repeated
    // delivery takes no pieces.
    const auto open = std::ranges::find(curTasks, task);
    if (open == curTasks.end() || !task->TakePieces(images))
        return false;

    // The prize is owed from now on but paid a second later. If the game ends in between,
    // PendingRewards can still pay it on the next start.
    const auto prize = GameMain::Pending().Add({{task->RewardItem(), 1}}, GameMode::Activity);
    Delay(DeliveryTime, [prize] { GameMain::Pending().Pay(prize); });
    AddExp(task->Score());
    // The position comes from `open`, which the erase on curTasks makes invalid, so the saved
    // entry goes first.
    Record().Tasks.erase(Record().Tasks.begin() + (open - curTasks.begin()));
    curTasks.erase(open);

    // The first delivery deals 1 order, the second 2, the third none. A full round of 15
    // deliveries deals 15, so the number open ends where it began.
    for (int left = sTaskNum[Record().TaskNum++ % sTaskNum.size()]; left > 0; --left)
        DealTask();
    Save();
    GameMain::BoardActivity().ReflashTaskState();
    return true;
}

TimedEvent::Track ActivityManager::Saved() const
{
    ActivityData& record = Record();
    return {record.ActivityLevel, record.ActivityExp,     record.ActivityTime,
            record.BoughtTicket,  record.ActivityRewards, record.ActivityTickets};
}

void ActivityManager::Save() const
{
    GameSetting::SaveActivity();
}

// Type 0 means that none runs. The old orders stay in the record until GoActivity replaces them.
void ActivityManager::End()
{
    Record().ActivityType = 0;
    levelUp = false;
}

void ActivityManager::OnLevelUp()
{
    InitTaskTable();
    levelUp = true;
}

void ActivityManager::InitTaskTable()
{
    allTaskTables.clear();
    for (const DRTaskActivity& row : Table<DRTaskActivity>().All()) {
        // Stopping at the first row above the level relies on the rows being sorted by level.
        if (row.Level > Level())
            break;
        allTaskTables.push_back(row.Id);
    }
}

void ActivityManager::DealTask()
{
    ActivityTaskAttr& entry = Record().Tasks.emplace_back();
    // One or two items are picked independently, so both may be the same. The entry is filled
    // before the live order is built from it.
    for (int needs = Game::Random().Range(1, MostNeeds + 1); needs > 0; --needs)
        entry.Items.push_back(Game::Random().Pick(allTaskTables));
    const auto task = curTasks.emplace_back(std::make_shared<TaskActivity>(entry));
    // The order is open at once; only its announcement waits, to come with the prize. The captured
    // pointer keeps it alive until then.
    Delay(DeliveryTime, [task] { Fire<ActivityTaskCreateEventArgs>(task); });
}

} // namespace Lumbrook
