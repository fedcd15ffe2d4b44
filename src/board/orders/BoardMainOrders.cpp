// The order operations of the main board.
#include "board/BoardMainManager.h"
#include "framework/GameMain.h"
#include "meta/guide/GuideManager.h"
#include "services/EventTrack.h"

#include <algorithm>

namespace Lumbrook {

bool BoardMainManager::DoneTask(const TaskNormal& order, NeedImages images)
{
    // TakePieces comes last because it removes pieces from the board. A dismissed order has no
    // entries left and would count as ready, so the IsDismissed test is what keeps it from paying
    // out.
    if (!task.IsOpen(order) || order.IsDismissed() || !order.TakePieces(images))
        return false;
    task.DoneTask(order);
    ReflashTaskState();
    GameMain::GuideManager().GuideEnd();
    EventTrack::OrderMainDone();
    return true;
}

bool BoardMainManager::DoneDaily(const TaskDaily& order, NeedImages images)
{
    // GetTaskDaily drops an order whose deadline has come, so a late delivery fails here with its
    // pieces still on the board. The address is compared before anything of the order is read.
    if (GetTaskDaily().get() != &order || !order.TakePieces(images))
        return false;
    task.DoneDaily();
    ReflashTaskState();
    EventTrack::OrderRoleDone();
    return true;
}

bool BoardMainManager::DoneTreasure(const TaskTreasure& order, NeedImages images)
{
    if (GetTaskTreasure().get() != &order || !order.TakePieces(images))
        return false;
    task.DoneTreasure();
    ReflashTaskState();
    EventTrack::OrderBoxDone();
    return true;
}

void BoardMainManager::RemoveTask(TaskNormal& order)
{
    order.RemoveTask();
    // The order stays in the list while it waits, and the saved Time marks it as dismissed after a
    // reload.
    task.SaveNormals();
    ReflashTaskState();
}

void BoardMainManager::StartNewTask(const TaskNormal& order)
{
    if (!task.IsOpen(order))
        return;
    // Unlike a delivery, this pays no stars and does not count towards the next daily order.
    task.NextTask(order);
    ReflashTaskState();
}

void BoardMainManager::RemoveDaily()
{
    task.RemoveDaily();
    ReflashTaskState();
}

bool BoardMainManager::IsGameTaskNeed(int itemId)
{
    // A dismissed order has lost its entries and so needs nothing.
    return std::ranges::any_of(AllNormals(), [&](const auto& order) { return order->Wants(itemId); });
}

bool BoardMainManager::IsDailyTaskNeed(int itemId)
{
    const auto& daily = GetTaskDaily();
    return daily && daily->Wants(itemId);
}

bool BoardMainManager::IsTreasureTaskNeed(int itemId)
{
    const auto& treasure = GetTaskTreasure();
    return treasure && treasure->Wants(itemId);
}

} // namespace Lumbrook
