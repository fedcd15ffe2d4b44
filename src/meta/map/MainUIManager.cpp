/*
 * Holds at most one panel for each task id, made from a prefab and placed by the map layout. Enter
 * drops the panels of done tasks, adds those of running ones, and then subscribes to the events
 * that keep the set current. Leave only hides the panels, so the next Enter has just the
 * difference to make up.
 */
#include "meta/map/MainUIManager.h"

#include "engine/runtime/TemplateService.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/assets/AssetUtility.h"
#include "meta/map/MapManager.h"
#include "meta/story/TaskManager.h"

namespace Lumbrook {
namespace {

constexpr Vec3 PanelOffset{0, 0.5f, 0};

} // namespace

void MainUIManager::Enter()
{
    SetActive(true);
    RemoveClosedPanels();
    for (const int taskId : GameMain::TaskManager().DoingTasks())
        ShowTaskPanel(taskId);
    Reflash();

    Subscribe<TaskReflashEventArgs>([this] { Reflash(); });
    Subscribe<TaskCreateEventArgs>([this](const TaskCreateEventArgs& e) { ShowTaskPanel(e.TaskId); });
    Subscribe<TaskDoneEventArgs>([this] { RemoveClosedPanels(); });
}

void MainUIManager::Leave()
{
    StopAll();
    SetActive(false);
}

void MainUIManager::ShowTaskPanel(int taskId)
{
    TaskMap* task = GameMain::TaskManager().GetTask(taskId);
    const MapTaskAttr* point = GameMain::MapManager().GetTaskAttr(taskId);
    // The same task can come from Enter and from an event; the last test keeps it from getting a
    // second panel. A task without a point in the layout gets none.
    if (!task || !task->IsOpen() || !point || taskPanels.contains(taskId))
        return;
    Node& panel = Game::Template().Instantiate(AssetUtility::GetPrefabsAsset("TaskPanel"), &Root());
    panel.position = point->Pos + PanelOffset;
    // The panel is built inside its map node and keeps a reference to the task, which must outlive
    // it.
    taskPanels.try_emplace(taskId, Mount{nullptr, panel}, *task);
}

void MainUIManager::RemoveClosedPanels()
{
    std::erase_if(taskPanels, [](const auto& entry) {
        const auto& [taskId, panel] = entry;
        const bool done = GameMain::TaskManager().IsDone(taskId);
        // The node goes first, since it is reached through the panel that erase_if is about to
        // drop.
        if (done)
            panel.Root().Destroy();
        return done;
    });
}

void MainUIManager::Reflash()
{
    for (auto& [taskId, panel] : taskPanels)
        panel.Reflash();
}

} // namespace Lumbrook
