// The marker of one task, which owns the scenery that stands there before and after it is done.
#pragma once

#include "data/MapObjectInfo.h"
#include "framework/Entity.h"

#include <optional>
#include <set>

namespace Lumbrook {

class MapScenery;
class TaskMap;

struct MapTaskData : EntityData {
    MapTaskData(int id, int typeId, const TaskMap& task, const MapTaskAttr& attr, const MapScenery& scenery)
        : EntityData(id, typeId), Task(task), Attr(attr), Scenery(scenery)
    {
        Position = attr.Pos;
    }

    const TaskMap& Task;
    const MapTaskAttr& Attr;
    const MapScenery& Scenery;
};

class MapTaskEntity : public Entity {
public:
    using Entity::Entity;

    int TaskId() const { return Record().Attr.TaskId; }
    /// The later tasks that take some of its pieces away.
    std::set<int> RemoveIds() const;
    /// Whether a piece has yet to appear.
    bool IsLoading() const;

    /// The start scenery fades away under the task's magic. Answers the seconds until the new may appear.
    float _RemoveStart();
    void RemoveStartDirct() { Remove(Leave::AtOnce); }
    void _RemoveBefore(int removeId) { Remove(Leave::Fading, removeId); }
    void RemoveBefore(int removeId) { Remove(Leave::AtOnce, removeId); }
    void GameShowDone();

private:
    enum class Leave { Fading, AtOnce };

    struct Piece {
        int entityId;
        int removeId;
    };

    void OnShow(const Argument& userData) override;
    const MapTaskData& Record() const { return Data<MapTaskData>(); }
    void ShowPieces(const std::vector<MapObjectAttr>& images, const std::vector<MapObjectAttr>& effects);
    /// Without an id, every piece.
    void Remove(Leave how, std::optional<int> removeId = {});

    std::vector<Piece> pieces;
};

} // namespace Lumbrook
