// The way to every service of the living App, and the pause state. Include the header of the service you use.
#pragma once

#include "engine/core/Living.h"
#include "engine/core/Signal.h"
#include "framework/Namespaces.h"

namespace Engine {
class Camera;
class Clock;
class ConfigStore;
class DataTableService;
class EntityService;
class EventService;
class FormService;
class Localization;
class ProcedureService;
class Random;
class ResourceService;
class SceneService;
class SettingStore;
class SoundService;
class TemplateService;
} // namespace Engine

namespace Pellfold {

class AdsComponent;
class ArtComponent;
class BuildDataComponent;
class NotificationComponent;
class SDKComponent;
class TaskComponent;
class TimeComponent;

class Game {
public:
    static ConfigStore& Config() { return The<ConfigStore>(); }
    static DataTableService& DataTable() { return The<DataTableService>(); }
    static EntityService& Entity() { return The<EntityService>(); }
    static EventService& Event() { return The<EventService>(); }
    static Engine::Localization& Localization() { return The<Engine::Localization>(); }
    static ProcedureService& Procedure() { return The<ProcedureService>(); }
    static ResourceService& Resource() { return The<ResourceService>(); }
    static SceneService& Scene() { return The<SceneService>(); }
    static SettingStore& Setting() { return The<SettingStore>(); }
    static SoundService& Sound() { return The<SoundService>(); }
    static TemplateService& Template() { return The<TemplateService>(); }
    static FormService& UI() { return The<FormService>(); }
    static Engine::Clock& Clock();
    static Engine::Random& Random();
    /// The camera of the map or the board, whichever is on show.
    static Camera& MainCamera();

    static SDKComponent& SDK() { return The<SDKComponent>(); }
    static TimeComponent& Time() { return The<TimeComponent>(); }
    static BuildDataComponent& BuildData() { return The<BuildDataComponent>(); }
    static AdsComponent& Ads() { return The<AdsComponent>(); }
    static ArtComponent& Art() { return The<ArtComponent>(); }
    static NotificationComponent& Notification() { return The<NotificationComponent>(); }
    static TaskComponent& Task() { return The<TaskComponent>(); }

    static const char* Version();

    static bool GamePause() { return The<Game>().m_GamePause; }
    /// On a pause: the seconds since the last pause began. On a resume: the seconds spent paused.
    static Signal<bool, double>& PauseEvent() { return The<Game>().pauseEvent; }

    /// Has the App shut down in order at the end of this frame, and a new one started.
    static void Restart() { The<Game>().restartRequested = true; }
    bool RestartRequested() const { return restartRequested; }

    // Leaving the game usually brings both notifications; whichever comes first does the work.
    void OnApplicationFocus(bool focus) { OnApplicationPause(!focus); }
    void OnApplicationPause(bool pause);

private:
    bool m_GamePause = false;
    double m_Time = 0;
    Signal<bool, double> pauseEvent;
    bool restartRequested = false;
};

} // namespace Pellfold
