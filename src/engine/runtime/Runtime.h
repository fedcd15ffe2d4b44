// The engine's services, and the order in which one frame runs them.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/runtime/ConfigStore.h"
#include "engine/runtime/DataTable.h"
#include "engine/runtime/EntityService.h"
#include "engine/runtime/FormService.h"
#include "engine/runtime/Localization.h"
#include "engine/runtime/ProcedureService.h"
#include "engine/runtime/SceneService.h"
#include "engine/runtime/SettingStore.h"
#include "engine/runtime/SoundService.h"
#include "engine/runtime/Surroundings.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Touch.h"

namespace Engine {

class Runtime {
public:
    /// `assetRoot` is the asset path of the folder that holds the game's parts, rigs and textures. The settings judge
    /// the save by its `schema`, and write nothing until the game tells them that its start has decided; or they are
    /// those of the run before, `carried` on with all that they hold.
    Runtime(const Surroundings& outside, std::string assetRoot, SaveSchema schema,
            std::unique_ptr<SettingStore> carried = nullptr);

    void Update(float elapseSeconds);
    /// Leaves the procedure, closes and hides everything, and writes the settings out; false if that write failed. A
    /// run that isn't `ending` hands its settings on, and they keep trying.
    bool Shutdown(bool ending = true);

    Living<Surroundings> surroundings;
    Kept<SettingStore> settings;
    Living<Scheduler> scheduler;
    Living<EventService> events;
    Living<ResourceService> resources;
    Living<ConfigStore> config;
    Living<DataTableService> tables;
    Living<Localization> localization;
    Living<TemplateService> templates;
    Living<Stage> stage;
    Living<Touch> touch;
    Living<SceneService> scenes;
    Living<SoundService> sounds;
    Living<EntityService> entities;
    Living<FormService> forms;
    Living<ProcedureService> procedures;

private:
    double lastRealSeconds;
};

} // namespace Engine
