/*
 * Keeps the live main, daily and treasure orders in step with the saved record that Record()
 * returns. InitTask rebuilds the live orders from that record; later changes go to both and are
 * then saved. Delivering a main order brings its follow-ups and, while no daily order is held,
 * counts towards the next one. Delivering a treasure order brings the next until the day's limit
 * is reached. A daily deadline has no timer: it is tested on loading and whenever GetTaskDaily is
 * called. New orders are announced by message after a short delay, so listeners hear of them later
 * than the lists show them.
 */
#include "board/orders/BoardTaskMain.h"

#include "data/GameSetting.h"
#include "data/ResManager.h"
#include "engine/core/Random.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/time/TimeComponent.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/economy/PendingRewards.h"
#include "meta/story/TaskManager.h"

#include <algorithm>

namespace Lumbrook {
namespace {

/// A new order is announced once the delivery that brought it has played.
constexpr float AnnounceDelay = 1;

// The main orders between a delivered daily order and the next.
constexpr int FewestBeforeDaily = 8;
constexpr int MostBeforeDaily = 12;

GameTaskData& Record()
{
    return GameSetting::CurGameTaskData();
}

int PlayerLevel()
{
    return GameSetting::CurUserData().Level;
}

/// The companions take turns.
int NextDailyRole(int lastRole, int unlocked)
{
    // A last role below the first counts as the first. With F as the first role and three
    // unlocked, F leads to F + 1, while F + 2 would lead to F + 3, which is out of range, and so
    // wraps to F.
    const int next = std::max(lastRole, GameConstant::FirstDailyRole) + 1;
    return next < GameConstant::FirstDailyRole + unlocked ? next : GameConstant::FirstDailyRole;
}

} // namespace

void BoardTaskMain::InitTask()
{
    normals.clear();
    for (const GameTaskAttr& attr : Record().AllTasks)
        normals.push_back(std::make_shared<TaskNormal>(attr));
    InitDaily();
    InitTreasure();
}

bool BoardTaskMain::IsOpen(const TaskNormal& order) const
{
    return std::ranges::any_of(normals, [&](const auto& open) { return open.get() == &order; });
}

void BoardTaskMain::DoneTask(const TaskNormal& order)
{
    // The reward is read before NextTask, which drops the list's pointer to the order. That may be
    // the last one, so the order must not be used afterwards.
    GameMain::TaskManager().AddStar(order.RewardExp());
    NextTask(order);
    // The count rises only while no daily order is held, because the first test stops the others.
    // Below RoleOpenLevel it goes on rising without a reset, so a daily order can come with the
    // first delivery after that level is reached.
    if (!daily && ++Record().TaskDoneNum >= dailyCreateNum && PlayerLevel() >= GameConstant::RoleOpenLevel) {
        Record().TaskDoneNum = 0;
        AddDailyTask();
    }
    GameSetting::SaveGameTask();
}

void BoardTaskMain::NextTask(const TaskNormal& order)
{
    for (const int id : order.NextTasks())
        AddTask(id);
    std::erase_if(normals, [&](const auto& open) { return open.get() == &order; });
    SaveNormals();
}

void BoardTaskMain::AddTask(int id)
{
    const auto& order = normals.emplace_back(std::make_shared<TaskNormal>(GameTaskAttr{.Id = id}));
    // The lambda copies the shared pointer, so the announcement still has its order if the list
    // has moved or dropped it by then.
    Game::Time().Delay(AnnounceDelay, [order] { Fire<MainTaskCreateEventArgs>(order); });
}

void BoardTaskMain::SaveNormals() const
{
    Record().AllTasks.clear();
    for (const auto& order : normals)
        Record().AllTasks.push_back(order->Attr());
    GameSetting::SaveGameTask();
}

void BoardTaskMain::InitDaily()
{
    daily.reset();
    const GameTaskAttr saved = Record().DailyTask;
    if (saved.Id > 0 && TimeUtility::currentTimeSecs() < saved.Time) {
        daily = std::make_shared<TaskDaily>(Table<DRTaskDaily>()[saved.Id], saved.Time, Record().DailyRole);
        preDailyId = saved.Id;
    } else {
        Record().DailyTask = {};
    }
}

void BoardTaskMain::AddDailyTask()
{
    const int companions = GameSetting::CurRoleData().UnlockNum;
    const DRTaskDaily* row = companions > 0 ? ResManager::GetOneDaily(PlayerLevel(), preDailyId) : nullptr;
    if (!row)
        return;
    Record().DailyRole = NextDailyRole(Record().DailyRole, companions);
    Record().DailyTask = {row->Id, TimeUtility::currentTimeSecs() + row->TimeLimite};
    daily = std::make_shared<TaskDaily>(*row, Record().DailyTask.Time, Record().DailyRole);
    Game::Time().Delay(AnnounceDelay, [this] {
        // The order may have been removed or have expired during the delay, and then nothing is
        // announced.
        if (GetTaskDaily())
            Fire<TaskDailyReflashEventArgs>(daily);
    });
}

const std::shared_ptr<TaskDaily>& BoardTaskMain::GetTaskDaily()
{
    if (daily && daily->SecondsLeft() == 0)
        RemoveDaily();
    return daily;
}

void BoardTaskMain::RemoveDaily()
{
    daily.reset();
    Record().DailyTask = {};
    GameSetting::SaveGameTask();
}

void BoardTaskMain::DoneDaily()
{
    // Both rewards are the player's from this moment, whatever becomes of the pop-up that hands them over.
    const std::shared_ptr<TaskDaily> order = daily;
    // This empties the member, so the local pointer keeps the order alive for the receipt and the
    // pop-up. The favour is read into the receipt before AddRoleStar raises it.
    RemoveDaily();
    order->DoneTask({
        .favorBefore = GameMain::GameManager().RoleXp(order->RoleId()),
        .goldTicket = GameMain::Pending().Add({{static_cast<int>(RewardType::Gold), order->RewardGold()}}),
    });
    GameMain::GameManager().AddRoleStar(order->RoleId(), order->RewardFavor());
    UIExtension::OpenUIForm(UIFormId::FavorForm, order);
    dailyCreateNum = Game::Random().Range(FewestBeforeDaily, MostBeforeDaily + 1);
}

void BoardTaskMain::InitTreasure()
{
    treasure.reset();
    const GameTaskAttr saved = Record().TreasureTask;
    // An order saved today is resumed, unless the day's limit has been reached, in which case
    // there is none. One saved on another day starts a new round, as does an open feature with
    // nothing saved yet.
    if (saved.Id > 0 && TimeUtility::IsToday(saved.Time)) {
        if (Record().TreasureNum < GameConstant::TreasureDayNum)
            treasure = std::make_shared<TaskTreasure>(Table<DRTaskTreasure>()[saved.Id], Record().TreasureNum);
    } else if (saved.Id > 0 || GameMain::MainUseDataManager().TreasureIsOpen()) {
        FirstTreasureTask();
    }
}

void BoardTaskMain::FirstTreasureTask()
{
    Record().TreasureNum = 0;
    AddTreasureTask(ResManager::GetOneTreasure(PlayerLevel(), 0));
}

void BoardTaskMain::AddTreasureTask(const DRTaskTreasure* row)
{
    // Without a row the old TreasureTask stays in the record. If it bears today's date and the
    // count is full, InitTreasure builds no further order today.
    if (row) {
        Record().TreasureTask = {row->Id, TimeUtility::currentTimeSecs()};
        treasure = std::make_shared<TaskTreasure>(*row, Record().TreasureNum);
        Game::Time().Delay(AnnounceDelay, [this] { Fire<MainTreasureCreateEventArgs>(treasure); });
    }
    GameSetting::SaveGameTask();
}

void BoardTaskMain::DoneTreasure()
{
    const int deliveredId = std::exchange(treasure, nullptr)->TaskId();
    // On a board left open over midnight, yesterday's order is the first that today counts.
    if (!TimeUtility::IsToday(Record().TreasureTask.Time))
        Record().TreasureNum = 0;
    // The count goes up before the next order is built, since it picks that order's LevelAdd. The
    // third delivery turns 2 into 3, so if the limit allows a fourth order, its item ids are
    // raised by LevelAdd[3], which is 2.
    const bool more = ++Record().TreasureNum < GameConstant::TreasureDayNum;
    AddTreasureTask(more ? ResManager::GetOneTreasure(PlayerLevel(), deliveredId) : nullptr);
    GameMain::MainUseDataManager().AddTreasureKey(TaskTreasure::RewardKeys);
}

} // namespace Lumbrook
