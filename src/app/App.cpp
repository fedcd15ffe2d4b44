/*
 * Builds one run of the game, drives it frame by frame, and ends or replaces it. The constructor
 * first brings up the runtime, the services and the managers as members of one struct, then
 * registers behaviours, forms and procedures, and last loads the launch scene and enters the first
 * procedure. Frames come in through RunFrame, which updates the runtime and then honours a restart
 * the game has asked for. A restart pauses and shuts down the old run, takes its settings out,
 * destroys it, and builds the next run around them.
 */
#include "app/App.h"

#include "board/BoardActivityManager.h"
#include "board/BoardEventManager.h"
#include "board/BoardMainManager.h"
#include "board/BoardTouch.h"
#include "data/GameSetting.h"
#include "data/ResManager.h"
#include "data/SavedRecords.h"
#include "engine/runtime/Runtime.h"
#include "forms/FormCatalog.h"
#include "forms/system/SaveWatch.h"
#include "framework/Behaviours.h"
#include "framework/GameMain.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/AssetUtility.h"
#include "framework/assets/BuildDataComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedureChange.h"
#include "framework/procedures/ProcedureGame.h"
#include "framework/procedures/ProcedureLaunch.h"
#include "framework/procedures/ProcedureMain.h"
#include "framework/procedures/ProcedurePreload.h"
#include "framework/time/TimeComponent.h"
#include "framework/ui/ScaledButton.h"
#include "framework/ui/TaskComponent.h"
#include "framework/ui/UIHelper.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/economy/PendingRewards.h"
#include "meta/events/ActivityManager.h"
#include "meta/events/BranchManager.h"
#include "meta/guide/GuideManager.h"
#include "meta/map/MapManager.h"
#include "meta/map/zhuan.h"
#include "meta/shop/ShopManager.h"
#include "meta/story/TaskManager.h"
#include "services/AdsComponent.h"
#include "services/DesktopServices.h"
#include "services/EventTrack.h"
#include "services/NotificationComponent.h"
#include "services/SDKComponent.h"

namespace Lumbrook {
namespace {

// Goes through Game's resources, so it can be called only once the runtime and the game exist.
// Both are declared above `buildData`, whose initialiser calls it.
std::string DefaultDictionary()
{
    return Game::Resource().Get<TextAsset>(std::string(AssetUtility::Root) + "/Localization/Startup.xml").text;
}

} // namespace

/// Built from the top down, and taken apart from the bottom up.
struct App::Parts {
    // Members are built in the order of their declarations, not of this list: `game` comes up
    // between the two named here, and the others follow with the initialisers written beside them.
    Parts(const Surroundings& outside, Platform platform, std::unique_ptr<SettingStore> carried)
        : runtime(outside, AssetUtility::Root, TheSave(), std::move(carried)),
          sdk(WithDesktopServices(std::move(platform), outside.saveFolder, outside.clock, [] {
              // The store of whichever run is alive: a restart keeps the services.
              const auto* settings = living<SettingStore>;
              // With no store alive the answer is false.
              return settings && settings->Writing();
          }))
    {
    }

    // First, so that it is built before the other parts and outlives them: `progress` holds on to
    // its settings and tables.
    Runtime runtime;

    Living<Game> game;
    Living<SDKComponent> sdk;
    // This and the next two take the SDK or its device in their initialisers, so they have to stay
    // below `sdk`.
    Living<AdsComponent> ads{*sdk};
    Living<NotificationComponent> notifications{sdk->Device().notifications};
    Living<EventTrack> analytics{sdk->Device().analytics};
    Living<TimeComponent> time;
    Living<BuildDataComponent> buildData{DefaultDictionary()};
    Living<ArtComponent> art;
    Living<SoundExtension> sound;
    Living<TaskComponent> popups;
    Living<UIHelper> uiHelper;
    Living<GameSetting> progress{*runtime.settings, *runtime.tables};

    Living<GameMain> gameMain;
    Living<GuideManager> guide;
    Living<ResManager> res;
    Living<PendingRewards> pending;
    Living<MainUseDataManager> daily;
    Living<GameManager> player;
    Living<BranchManager> branch;
    Living<ActivityManager> activity;
    Living<MapManager> map;
    Living<TaskManager> story;
    Living<BoardMainManager> mainBoard;
    Living<BoardEventManager> branchBoard;
    Living<BoardActivityManager> activityBoard;
    Living<ShopManager> shop;
    Living<SaveWatch> saveWatch;
};

// The body reaches the new parts through Game's accessors, so they are built in the initialiser
// list. If the body throws, `parts` is already a finished member and is taken down again.
App::App(const Surroundings& outside, Platform platform, std::unique_ptr<SettingStore> carried)
    : parts(std::make_unique<Parts>(outside, std::move(platform), std::move(carried)))
{
    RegisterBehaviours(Game::Template());
    Game::Template().Register<ScaledButton>("ScaledButton");
    Game::Template().Register<BoardTouch>("BoardTouch");
    Game::Template().Register<zhuan>("zhuan");
    RegisterForms(Game::UI());
    // Captures nothing and looks the board up when it is called, so it saves the board of that
    // moment. With no board yet, only the pending rewards are handed over.
    parts->progress->beforeHandOver = [] {
        if (GameMain::HasBoard())
            GameMain::Board().SaveTileData();
        GameMain::Pending().HandOver();
    };

    ProcedureService& procedures = Game::Procedure();
    procedures.Add<ProcedureLaunch>("ProcedureLaunch");
    procedures.Add<ProcedurePreload>("ProcedurePreload");
    procedures.Add<ProcedureMain>("ProcedureMain");
    procedures.Add<ProcedureChange>("ProcedureChange");
    procedures.Add<ProcedureGame>("ProcedureGame");

    // Comes before the first change of state, so that a scene that can't be loaded throws with no
    // procedure entered.
    Game::Scene().LoadSceneNow(AssetUtility::GetSceneAsset("Launch"));
    procedures.ChangeState<ProcedureLaunch>();
}

App::~App() = default;

void App::Update(float elapseSeconds)
{
    parts->runtime.Update(elapseSeconds);
}

bool App::Quit()
{
    // While the runtime is still up, so that whatever answers a pause can do its work before the
    // shutdown.
    parts->game->OnApplicationPause(true);
    return parts->runtime.Shutdown();
}

bool App::Close()
{
    return parts->saveWatch->MayClose();
}

bool App::QuitChosen() const
{
    return parts->saveWatch->QuitChosen();
}

void App::RunFrame(std::unique_ptr<App>& app, float elapseSeconds)
{
    app->Update(elapseSeconds);
    // Asked only after Update has returned, so that a run is not destroyed while its own code is
    // on the stack. References into the old App are dead after this.
    if (app->parts->game->RestartRequested())
        Restart(app);
}

void App::Restart(std::unique_ptr<App>& app)
{
    // This and the next two are copies: what they are read from may go with the old run, and they
    // are needed after it.
    const Surroundings outside = *app->parts->runtime.surroundings;
    const Platform platform = Game::SDK().Device();
    const Vec2 windowSize = The<Stage>().WindowSize();
    // The run goes on in the new one with everything that it holds, the save's trouble too: the folder is not judged
    // again, as a new start would, so that a folder that refuses writes keeps the moment until it takes it.
    app->parts->game->OnApplicationPause(true);
    app->parts->runtime.Shutdown(false);
    // After the shutdown, which still uses the store, and before the reset, which would destroy it
    // along with the runtime.
    std::unique_ptr<SettingStore> settings = app->parts->runtime.settings.HandOn();
    settings->CarryOver();
    // Assigning the new App alone would build it while the old one is still alive. If its
    // constructor throws, `app` stays empty.
    app.reset();
    app = std::make_unique<App>(outside, platform, std::move(settings));
    // The main loop draws right after RunFrame and sets the size only in the next round, so
    // without this the first picture of the new run would miss the window's size.
    The<Stage>().Resize(windowSize);
}

} // namespace Lumbrook
