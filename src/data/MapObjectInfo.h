// The layout of the home map: each task's marker and scenery, the ways, the companions' points and the dig spots.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumbrook {

/// One piece of a task's scenery.
struct MapObjectAttr {
    std::string Name;    ///< a sprite of the map atlas, or the kind of an effect
    Engine::Vec3 Pos{0}; ///< relative to the marker
    int RemoveId = 0;    ///< if above 0, the task whose completion removes the piece
};

struct MapTaskAttr {
    int TaskId = 0;
    Engine::Vec3 Pos{0};
    std::vector<MapObjectAttr> StartImages;
    std::vector<MapObjectAttr> StartEffects;
    std::vector<MapObjectAttr> MidAnim;
    std::vector<MapObjectAttr> DoneImages;
    std::vector<MapObjectAttr> DoneEffects;
};

/// One area.
struct MapSceneAttr {
    int SceneId = 0;
    std::vector<MapTaskAttr> Tasks;
};

/// A stretch that the heroine walks once its task is done.
struct WayObjectAttr {
    int TaskId = 0;
    Engine::Vec3 Start{0};
    Engine::Vec3 End{0};
};

/// Where a companion stands until its task is done.
struct PointObjectAttr {
    int TaskId = 0;
    Engine::Vec3 Start{0};
};

/// Where a dig spot may appear once its task is done.
struct TreasureDotsObjectAttr {
    Engine::Vec3 Pos{0};
    int TaskId = 0;
    std::string TreasureName;
    std::string TreasureName_Opened;
};

struct MapObjectInfo {
    std::vector<MapSceneAttr> Objects;
    std::vector<WayObjectAttr> Ways;
    std::vector<PointObjectAttr> Sisters;
    std::vector<PointObjectAttr> Boys;
    std::vector<TreasureDotsObjectAttr> TreasureDots;

    /// Reads the XML that content/README.md describes. Throws an Error that names the file and the line.
    static MapObjectInfo Parse(std::string_view xml, std::string_view fileName);
};

} // namespace Lumbrook
