// The markers of all tasks, and the scenes in which finished tasks change them, one after the other.
#pragma once

#include "engine/scene/Camera.h"
#include "framework/EntityExtension.h"

#include <deque>
#include <map>

namespace Engine {
class Rig;
}

namespace Lumbrook {

class MapScenery : private Owner {
public:
    explicit MapScenery(Camera& camera);

    void Add(MapTaskEntity& marker);
    void Add(MagicRepairEntity& magic);
    /// A bridge's scene waits for an audience. A story task's goes on without one, as the pop-ups wait for it.
    void SetWatched(bool on) { watched = on; }

    /// Whether a task is done and the map already shows it so.
    bool HasChanged(int taskId) const;
    bool CameraIsFlying() const { return flight.Running(); }
    void PlayMagicRepair(int animIndex, Vec3 position) const;

private:
    std::deque<int>::const_iterator NextScene() const;
    Routine PlayScenes();
    Routine PlayScene(Handle<MapTaskEntity> marker);
    Job FlyTo(Vec2 point);
    void PlayCastle(int repair) const;

    void AddRemoveBox(MapTaskEntity& marker);
    /// Takes away the pieces of earlier tasks that last only until this one.
    void RemoveBefore(int taskId);
    void RemoveBeforeDirect(int taskId);

    Camera& camera;
    std::map<int, Handle<MapTaskEntity>> mapTaskEntities;
    std::map<int, std::vector<Handle<MapTaskEntity>>> removeTaskEntities;
    Handle<MagicRepairEntity> magicAnimEntity;
    Handle<Rig> CastleObj;

    std::deque<int> waiting; ///< the done tasks whose scenes have not begun
    Job flight;
    bool watched = false;
};

} // namespace Lumbrook
