// The rows of the tables that give scenes, forms, entities and sounds their numbers.
#pragma once

#include "engine/core/Fields.h"

#include <string>

namespace Lumbrook {

struct DRScene {
    static constexpr const char* TableName = "Scene";

    int Id = 0;
    std::string Name;
    int BgMusicId = 0;
    FIELDS(Id, Name, BgMusicId)
};

/// A form, by its UIFormId.
struct DRUIForm {
    static constexpr const char* TableName = "UIForm";

    int Id = 0;
    std::string AssetName;
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;
    FIELDS(Id, AssetName, UIGroupName, AllowMultiInstance, PauseCoveredUIForm)
};

/// The template of an entity type.
struct DREntity {
    static constexpr const char* TableName = "Entity";

    int Id = 0;
    std::string AssetName;
    FIELDS(Id, AssetName)
};

struct DRMusic {
    static constexpr const char* TableName = "Music";

    int Id = 0;
    std::string AssetName;
    FIELDS(Id, AssetName)
};

/// A sound of the board, by its SoundID.
struct DRSound {
    static constexpr const char* TableName = "Sound";

    int Id = 0;
    std::string AssetName;
    int Priority = 0;
    bool Loop = false;
    float Volume = 0;
    float SpatialBlend = 0;
    float MaxDistance = 0;
    FIELDS(Id, AssetName, Priority, Loop, Volume, SpatialBlend, MaxDistance)
};

/// A sound of the interface, by its SoundID.
struct DRUISound {
    static constexpr const char* TableName = "UISound";

    int Id = 0;
    std::string AssetName;
    int Priority = 0;
    float Volume = 0;
    FIELDS(Id, AssetName, Priority, Volume)
};

} // namespace Lumbrook
