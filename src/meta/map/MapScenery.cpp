/*
 * Plays the scenes of finished tasks, one at a time. An event queues each finished task, and a
 * routine started in the constructor takes the first that is due, plays its scene at the marker,
 * announces the tasks that follow and reports it complete. Markers must have been added by then,
 * or their tasks pass without a scene.
 */
#include "meta/map/MapScenery.h"

#include "engine/runtime/TemplateService.h"
#include "engine/scene/Rig.h"
#include "engine/scene/Tweens.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"
#include "meta/map/MapManager.h"
#include "meta/map/entities/MagicRepairEntity.h"
#include "meta/map/entities/MapTaskEntity.h"
#include "meta/story/TaskManager.h"

#include <algorithm>

namespace Lumbrook {
namespace {

constexpr float CameraSpeed = 10; // world units a second
constexpr float StarCountSeconds = 1;

// These tasks play the castle's animations "1" to "3".
constexpr int FirstCastleTask = 3;
constexpr int LastCastleTask = 5;
constexpr float CastleRepairSeconds = 2;

} // namespace

MapScenery::MapScenery(Camera& camera) : camera(camera)
{
    // CastleObj stays empty until this callback has run, so its users check it first.
    Game::Template().Load(*this, AssetUtility::GetPrefabsAsset("Castle"), Constant::AssetPriority::PrefabAsset, nullptr,
                          [this](Node& castle) {
                              castle.SetActive(false);
                              CastleObj = dynamic_cast<Rig*>(&castle);
                          });
    Subscribe<TaskDoneEventArgs>([this](const TaskDoneEventArgs& e) { waiting.push_back(e.TaskId); });
    Start(PlayScenes());
}

void MapScenery::Add(MapTaskEntity& marker)
{
    mapTaskEntities[marker.TaskId()] = &marker;
    AddRemoveBox(marker);
}

void MapScenery::Add(MagicRepairEntity& magic)
{
    magicAnimEntity = &magic;
}

// A task still in the queue counts as unchanged. Its id leaves the queue as its scene begins, so
// this is already true while the scene plays.
bool MapScenery::HasChanged(int taskId) const
{
    return GameMain::TaskManager().IsDone(taskId) && std::ranges::count(waiting, taskId) == 0;
}

void MapScenery::PlayMagicRepair(int animIndex, Vec3 position) const
{
    if (!magicAnimEntity)
        return;
    magicAnimEntity->Root().position = position;
    magicAnimEntity->PlayRepairAnim(animIndex);
}

std::deque<int>::const_iterator MapScenery::NextScene() const
{
    // Gives the oldest task that is due, not simply the oldest: while nobody watches, a story task
    // overtakes a bridge queued before it, and the bridge keeps its place.
    return std::ranges::find_if(waiting, [this](int taskId) { return watched || !TaskMap::IsBridge(taskId); });
}

Routine MapScenery::PlayScenes()
{
    const Until sceneIsDue([this] { return NextScene() != waiting.end(); });
    while (true) {
        co_await sceneIsDue;
        // The id is copied before the erase, which invalidates the iterator.
        const int taskId = *NextScene();
        std::erase(waiting, taskId);

        // A task whose marker is missing has no scene, but is paid all the same.
        if (const auto marker = mapTaskEntities[taskId])
            co_await Start(PlayScene(marker));
        else
            Fire<TaskStarChangeEventArgs>();

        // The next tasks are announced only after the scene, so that they don't turn up amid
        // scenery that is still changing.
        TaskManager& tasks = GameMain::TaskManager();
        for (const int next : tasks.GetTask(taskId)->NextTasks())
            Fire<TaskCreateEventArgs>(next);
        tasks.TaskComplete(taskId);
    }
}

Routine MapScenery::PlayScene(Handle<MapTaskEntity> marker)
{
    const int taskId = marker->TaskId();
    co_await FlyTo(marker->Root().position);
    Fire<TaskStarChangeEventArgs>();
    co_await Seconds{StarCountSeconds};

    // Every path from here must reach the reset at the end, or the star panels would go on
    // ignoring taps.
    GameMain::MapManager().isMapChanging = true;
    if (taskId >= FirstCastleTask && taskId <= LastCastleTask) {
        marker->RemoveStartDirct();
        RemoveBeforeDirect(taskId);
        // Task 4, for example, gives 4 - 3 + 1, animation "2".
        PlayCastle(taskId - FirstCastleTask + 1);
        co_await Seconds{CastleRepairSeconds};
    } else {
        const float seconds = marker->_RemoveStart();
        RemoveBefore(taskId);
        co_await Seconds{seconds};
    }
    marker->GameShowDone();

    // The animated castle stands in until the picture of the new one has arrived.
    const Until arrived([marker] { return !marker->IsLoading(); });
    co_await arrived;
    if (CastleObj)
        CastleObj->SetActive(false);
    GameMain::MapManager().isMapChanging = false;
}

Job MapScenery::FlyTo(Vec2 point)
{
    // The distance is taken to the confined point, so the time fits the way really flown: 25 units
    // take 2.5 seconds.
    const Vec2 target = camera.Confine(point);
    camera.KillTweens();
    // The job is kept for CameraIsFlying as well as returned for the caller to await.
    return flight = Play(Tweens::Move(camera, target, glm::distance(Vec2(camera.position), target) / CameraSpeed));
}

void MapScenery::PlayCastle(int repair) const
{
    SoundExtension::PlayUISound(SoundID::UI_TaskDone);
    if (!CastleObj)
        return;
    CastleObj->SetActive(true);
    CastleObj->SetAnimation(std::to_string(repair), false);
}

// Files a marker under each task that takes something from it. One that lists 8 and 9 stands under
// both, so finishing 8 finds it without a search.
void MapScenery::AddRemoveBox(MapTaskEntity& marker)
{
    for (const int removeId : marker.RemoveIds())
        removeTaskEntities[removeId].emplace_back(&marker);
}

void MapScenery::RemoveBefore(int taskId)
{
    // The list is taken out before the loop, so a second call for the same task finds nothing to
    // remove.
    for (const auto& marker : std::exchange(removeTaskEntities[taskId], {}))
        marker->_RemoveBefore(taskId);
}

void MapScenery::RemoveBeforeDirect(int taskId)
{
    for (const auto& marker : std::exchange(removeTaskEntities[taskId], {}))
        marker->RemoveBefore(taskId);
}

} // namespace Lumbrook
