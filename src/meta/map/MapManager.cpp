/*
 * Indexes the map layout by task id and tracks what finished tasks have opened. The indexes hold
 * pointers into mapInfo, so the layout must be set before Init and not replaced afterwards. AddWay
 * then moves the state on, task by task, and the getters choose among what is open or left.
 */
#include "meta/map/MapManager.h"

#include "data/GameSetting.h"
#include "engine/core/Random.h"
#include "framework/Shorthands.h"

namespace Lumbrook {
namespace {

constexpr int LastChestRow = 10000; // the rows of RewardTreasure above it are the dig spots'
constexpr int UnusedPointKey = 10000;
constexpr float FarthestWay = 10000;

// If two entries share a task id, the first in the list stays, as emplace doesn't overwrite.
template <class Attr>
void Index(std::map<int, const Attr*>& index, const std::vector<Attr>& list)
{
    for (const Attr& attr : list)
        index.emplace(attr.TaskId, &attr);
}

template <class Attr>
const Attr* Find(const std::map<int, const Attr*>& index, int taskId)
{
    const auto found = index.find(taskId);
    return found == index.end() ? nullptr : found->second;
}

// The map is sorted by task id, so the first entry is the point that retires next. With keys 12
// and 30 it is that of 12, and after AddWay(12) that of 30. Keys from 10000 up count as no point.
const PointObjectAttr* FirstPoint(const std::map<int, const PointObjectAttr*>& points)
{
    return !points.empty() && points.begin()->first < UnusedPointKey ? points.begin()->second : nullptr;
}

} // namespace

void MapManager::Init()
{
    GameComponent::Init();
    // The tier is chosen once, here; tasks finished later don't move it.
    ChooseTreasureRewards();
    for (const MapSceneAttr& area : mapInfo.Objects)
        Index(mapPoints, area.Tasks);
    Index(mapWays, mapInfo.Ways);
    Index(mapSisters, mapInfo.Sisters);
    Index(mapBoys, mapInfo.Boys);
    Index(treasureDots_all, mapInfo.TreasureDots);
}

// The rows of the lowest tier that the story has not yet outgrown.
void MapManager::ChooseTreasureRewards()
{
    const auto done = std::ssize(GameSetting::CurTaskData().DoneTasks);
    for (const DRRewardTreasure& row : Table<DRRewardTreasure>().All()) {
        if (row.Id <= LastChestRow || row.Probability <= done)
            continue;
        // Probability serves as a count of done tasks, and the break relies on rows in rising
        // order of it. With 12 tasks done and tiers 10, 20 and 30, the rows of 10 are skipped,
        // those of 20 taken, and the first of 30 ends the loop.
        if (!curTreasureRewards.empty() && row.Probability > curTreasureRewards.back()->Probability)
            break;
        curTreasureRewards.push_back(&row);
    }
}

void MapManager::AddWay(int taskId)
{
    if (const auto* way = Find(mapWays, taskId))
        curWays.push_back(way);
    if (const auto* dot = Find(treasureDots_all, taskId))
        curTreasure.push_back(dot);
    mapSisters.erase(taskId);
    mapBoys.erase(taskId);
}

const MapTaskAttr* MapManager::GetTaskAttr(int taskId) const
{
    return Find(mapPoints, taskId);
}

// Measures to the start of a way only, and gives null if no way is open. Of two equally near, the
// one opened first wins.
const WayObjectAttr* MapManager::GetNearWayPoint(float x, float y) const
{
    const WayObjectAttr* nearest = nullptr;
    float best = FarthestWay;
    for (const WayObjectAttr* way : curWays)
        if (const float distance = glm::distance(Vec2{x, y}, Vec2(way->Start)); distance < best) {
            best = distance;
            nearest = way;
        }
    return nearest;
}

const PointObjectAttr* MapManager::SisterPoint() const
{
    return FirstPoint(mapSisters);
}

const PointObjectAttr* MapManager::BoyPoint() const
{
    return FirstPoint(mapBoys);
}

std::vector<const TreasureDotsObjectAttr*> MapManager::GetTwoTreasureDot() const
{
    // With fewer than two dots, the loop below could never find a second one.
    if (curTreasure.size() < 2)
        return curTreasure;
    const auto* first = Game::Random().Pick(curTreasure);
    const auto* second = first;
    while (second == first)
        second = Game::Random().Pick(curTreasure);
    return {first, second};
}

const DRRewardTreasure* MapManager::RandomOne() const
{
    return curTreasureRewards.empty() ? nullptr : Game::Random().Pick(curTreasureRewards);
}

void MapManager::SetCameraPos(Vec3 position)
{
    GameSetting::CurUserData().CameraX = position.x;
    GameSetting::CurUserData().CameraY = position.y;
}

} // namespace Lumbrook
