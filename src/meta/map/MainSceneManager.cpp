/*
 * Fills the home map with its figures and task markers, and ties camera, gestures and guide
 * together. Enter places the camera and, when init is set, requests the entities; one that is
 * loading holds a flag on the procedure until its event reaches OnLoaded, while OnShown keeps
 * those needed later. Update watches the camera and has the heroine come over once it rests. In
 * the opening the guide starts the dragon's flight and the camera's return, and is called back at
 * the end of each.
 */
#include "meta/map/MainSceneManager.h"

#include "data/GameSetting.h"
#include "engine/runtime/FormService.h"
#include "engine/runtime/SceneService.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Tweens.h"
#include "framework/Behaviours.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/procedures/ProcedureChange.h"
#include "framework/procedures/ProcedureMain.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/guide/GuideManager.h"
#include "meta/map/MapManager.h"
#include "meta/map/entities/BoxTreasureEntity.h"
#include "meta/map/entities/Companions.h"
#include "meta/map/entities/ElfEntity.h"
#include "meta/map/entities/MagicRepairEntity.h"
#include "meta/map/entities/MapTaskEntity.h"
#include "meta/map/entities/PlayerEntity.h"
#include "meta/map/entities/StartAnimEntity.h"
#include "meta/story/TaskManager.h"

namespace Lumbrook {
namespace {

constexpr float FigureScale = 0.5f;
constexpr Vec3 ElfPoint{-2.84f, -2.88f, -1.85f};
constexpr Vec3 StartAnimPoint{-2.6f, 0.5f, 0};
constexpr float StartAnimScale = 0.65f;

constexpr float RestSeconds = 2; // before the heroine comes over to where the player looks

constexpr Vec3 DragonTakeOff{-7.7f, -6, 20};
constexpr Vec2 DragonLanding{8, 21.7f};
// The view ends 0.3 and 1.7 short of the landing point in x and y.
constexpr Vec2 DragonPeakView{7.7f, 20};
constexpr float DragonFlightSeconds = 8;
constexpr float ReturnSeconds = 2;

std::shared_ptr<EntityData> Placed(std::shared_ptr<EntityData> data, Vec3 position, float scale = 1)
{
    data->Position = position;
    data->Scale = Vec2{scale};
    return data;
}

} // namespace

MainSceneManager::MainSceneManager()
    : mapCamera(Game::Scene().Get<Camera>("MainCamera")), gestures(mapCamera.Get("Gestures")),
      DragonFryObj(Game::Scene().Get("Dragon1")), DragonObj(Game::Scene().Get("Dragon2")),
      uIManager({this, Game::Scene().Get("CanvasScene")})
{
    CameraUtility::FixedWidth(mapCamera, Stage::ReferenceSize.x / UnitsPerWorld);

    // These may come while a board is shown, and must not be missed.
    Subscribe<ShowEntitySuccessEventArgs>([this](const ShowEntitySuccessEventArgs& e) {
        OnLoaded(e.EntityId);
        OnShown(e.Entity.Get());
    });
    Subscribe<ShowEntityFailureEventArgs>([this](const ShowEntityFailureEventArgs& e) { OnLoaded(e.EntityId); });
    Subscribe<OpenGameFuncEventArgs>([this](const OpenGameFuncEventArgs& e) {
        if (e.curOpenFunc == FunctionType::ShowPet && elfEntity)
            elfEntity->UnlockPet();
    });
}

void MainSceneManager::Enter(ProcedureMain& procedure, bool init)
{
    // Set before anything is shown, as Show puts its flags on it.
    procedureMain = &procedure;
    GameMain::GuideManager().SetMainScene(this);
    // Comes before ShowInhabitants, which places the heroine by where the camera looks.
    PlaceCamera();
    if (init)
        ShowInhabitants();
    else if (GameMain::GuideManager().IsDoingTask() && playerEntity)
        playerEntity->ShowSecondState();
    uIManager.Enter();
    touchControl_MainScene.Enter(visit);
}

// The camera stays on: the map is seen until the curtain has closed, and a board's camera then covers it.
void MainSceneManager::Leave(bool isShutdown)
{
    visit.StopAll();
    uIManager.Leave();
    gestures.SetActive(false);
    scenery.SetWatched(false);
    GameSetting::SaveTask();
    if (!isShutdown)
        GameMain::GameManager().SetCameraInitPos(mapCamera.position);
}

void MainSceneManager::Update(float elapseSeconds)
{
    scenery.SetWatched(!Game::UI().Find<Curtain>());

    const bool canMovePlayer = !GameMain::GuideManager().IsGuide();
    gestures.SetActive(canMovePlayer && !scenery.CameraIsFlying());
    if (!canMovePlayer)
        return;

    // oldCameraPos takes the new position, and its former value is compared. A movement restarts
    // the count; still frames of 0.5 seconds reach 2.0 after four, and the fifth passes the limit.
    // isStoped then keeps OnCameraRest from running again until the camera moves.
    if (std::exchange(oldCameraPos, mapCamera.position) != mapCamera.position) {
        stopMoveTime = 0;
        isStoped = false;
    } else if (!isStoped && (stopMoveTime += elapseSeconds) > RestSeconds) {
        isStoped = true;
        OnCameraRest();
    }
}

void MainSceneManager::PlaceCamera()
{
    TaskManager& tasks = GameMain::TaskManager();
    // Taken and cleared at once, so that the next visit doesn't go there again. Without a point
    // for the task, the remembered position is used.
    const int shown = std::exchange(tasks.curShowTask, 0);
    const MapTaskAttr* point = GameMain::MapManager().GetTaskAttr(shown);
    // Both are set, or Update would take the jump for a movement.
    oldCameraPos =
        mapCamera.position = {mapCamera.Confine(point ? point->Pos : GameMain::GameManager().CameraInitPos()), 0};
    // DoBranchClear has already completed a bridge claimed on the board; this call comes once the
    // map is in view.
    if (TaskMap::IsBridge(shown))
        tasks.DoneBranchTask(shown);
}

void MainSceneManager::OnCameraRest()
{
    MapManager::SetCameraPos(mapCamera.position);
    const WayObjectAttr* way = GameMain::MapManager().GetNearWayPoint(mapCamera.position.x, mapCamera.position.y);
    // The exchange runs first, so the point is noted even when nobody moves. She is sent only when
    // the nearest point has changed.
    if (std::exchange(oldNearWayObject, way) != way && way && playerEntity)
        playerEntity->ChangePosition(*way);
}

template <class Logic>
void MainSceneManager::Show(const EntityKind<Logic>& kind, const std::shared_ptr<EntityData>& data)
{
    kind(data);
    // A request that came to nothing must get no flag, as no event would clear it. One under way
    // goes into loading as well, since OnLoaded ignores ids it doesn't find there.
    if (!Game::Entity().IsLoading(data->Id))
        return Log("the map has no entity of type {}", data->TypeId);
    loading.insert(data->Id);
    procedureMain->AddLoadedFlag(std::to_string(data->Id));
}

void MainSceneManager::ShowInhabitants()
{
    const MapManager& map = GameMain::MapManager();
    // Noted from the start, so that the first rest near here doesn't send her to where she already
    // stands.
    oldNearWayObject = map.GetNearWayPoint(mapCamera.position.x, mapCamera.position.y);
    Show(ShowPlayer, Placed(ShowPlayer.Make<PlayerData>(oldNearWayObject), Vec3{0}, FigureScale));
    Show(ShowElf, Placed(ShowElf.Make<ElfData>(*this), ElfPoint));
    for (const auto& [taskId, point] : map.MapPoints())
        if (const TaskMap* task = GameMain::TaskManager().GetTask(taskId))
            Show(ShowMapTask, ShowMapTask.Make<MapTaskData>(*task, *point, scenery));
    Show(ShowMagicRepair, ShowMagicRepair.Make<MagicRepairData>());
    if (const PointObjectAttr* point = map.SisterPoint())
        Show(ShowSister, Placed(ShowSister.Make<RoleSisterData>(), point->Start, FigureScale));
    if (const PointObjectAttr* point = map.BoyPoint())
        Show(ShowBoy, Placed(ShowBoy.Make<RoleBoyData>(), point->Start, FigureScale));
    ShowTreasures();
    // Once shown, this one is passed by OnShown to GuideStart, which begins the opening.
    if (GameMain::GuideManager().IsGuide())
        Show(ShowStartAnim, Placed(ShowStartAnim.Make<StartAnimData>(), StartAnimPoint, StartAnimScale));
}

void MainSceneManager::ShowTreasures()
{
    if (!GameMain::MainUseDataManager().CanShowAds())
        return;
    const MapManager& map = GameMain::MapManager();
    // A dot for which no reward is drawn stays empty.
    for (const TreasureDotsObjectAttr* dot : map.GetTwoTreasureDot())
        if (const DRRewardTreasure* reward = map.RandomOne())
            Show(ShowTreasure, ShowTreasure.Make<BoxTreasureData>(*dot, *reward));
}

// An entity that has failed counts too, or the splash would never end.
void MainSceneManager::OnLoaded(int entityId)
{
    // The erase returns 0 for an entity not requested here or already counted, so a flag is
    // cleared just once.
    if (loading.erase(entityId) > 0)
        procedureMain->LoadedFlagDone(std::to_string(entityId));
}

void MainSceneManager::OnShown(EntityLogic* entity)
{
    // Called for any entity that reports being shown; one of none of these types falls through.
    if (auto* marker = dynamic_cast<MapTaskEntity*>(entity))
        scenery.Add(*marker);
    else if (auto* magic = dynamic_cast<MagicRepairEntity*>(entity))
        scenery.Add(*magic);
    else if (auto* player = dynamic_cast<PlayerEntity*>(entity))
        playerEntity = player;
    else if (auto* elf = dynamic_cast<ElfEntity*>(entity))
        elfEntity = elf;
    else if (auto* opening = dynamic_cast<StartAnimEntity*>(entity))
        GameMain::GuideManager().GuideStart(opening);
}

PlayerEntity* MainSceneManager::Player() const
{
    return playerEntity.Get();
}

ElfEntity* MainSceneManager::Elf() const
{
    return elfEntity.Get();
}

void MainSceneManager::FlyDragon()
{
    Start(DragonFlight());
}

Routine MainSceneManager::DragonFlight()
{
    DragonObj.SetActive(false);
    DragonFryObj.SetActive(true);
    DragonFryObj.position = DragonTakeOff;
    mapCamera.position = {Vec2(DragonTakeOff), 0};
    // Not awaited, so that dragon and camera move together. Waiting for the camera is enough, as
    // both take 8 seconds.
    Play(Tweens::Move(DragonFryObj, DragonLanding, DragonFlightSeconds).With(Ease::Linear));
    co_await Play(Tweens::Move(mapCamera, DragonPeakView, DragonFlightSeconds).With(Ease::Linear));

    DragonFryObj.SetActive(false);
    DragonObj.SetActive(true);
    GameMain::GuideManager().DragonFlyEnd();
}

void MainSceneManager::MoveToInit()
{
    const Vec2 castleView{GameConstant::InitCameraX, GameConstant::InitCameraY};
    // The guide asks for its next tap only in this callback; without it the opening would stop
    // here.
    Play(Tweens::Move(mapCamera, castleView, ReturnSeconds).Then([] { GameMain::GuideManager().MoveInitEnd(); }));
}

} // namespace Lumbrook
