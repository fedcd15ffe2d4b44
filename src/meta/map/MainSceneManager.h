// The home map as a whole: its camera, its inhabitants and the flights of the opening. It lasts for the whole run.
#pragma once

#include "engine/scene/Camera.h"
#include "framework/EntityExtension.h"
#include "meta/map/MainSceneTouch.h"
#include "meta/map/MainUIManager.h"
#include "meta/map/MapScenery.h"

#include <set>

namespace Lumbrook {

class ProcedureMain;
struct WayObjectAttr;

class MainSceneManager : public Owner {
public:
    /// The map's scene must be loaded.
    MainSceneManager();

    /// `init` on the first entry after launch, which fills the map.
    void Enter(ProcedureMain& procedure, bool init);
    void Leave(bool isShutdown);
    void Update(float elapseSeconds);

    /// The camera follows the dragon across the valley, and then tells the guide.
    void FlyDragon();
    /// The camera returns to the castle, and then tells the guide.
    void MoveToInit();

    PlayerEntity* Player() const;
    ElfEntity* Elf() const;

private:
    template <class Logic>
    void Show(const EntityKind<Logic>& kind, const std::shared_ptr<EntityData>& data);
    void ShowInhabitants();
    void ShowTreasures();
    void OnLoaded(int entityId);
    void OnShown(EntityLogic* entity);

    void PlaceCamera();
    void OnCameraRest();
    Routine DragonFlight();

    Camera& mapCamera;
    Node& gestures;
    Node& DragonFryObj;
    Node& DragonObj;
    MainUIManager uIManager;
    MainSceneTouch touchControl_MainScene{mapCamera};
    MapScenery scenery{mapCamera};
    Owner visit{this}; ///< lasts from Enter to Leave

    ProcedureMain* procedureMain = nullptr;
    std::set<int> loading; ///< the entities for which the splash waits
    Handle<PlayerEntity> playerEntity;
    Handle<ElfEntity> elfEntity;

    Vec3 oldCameraPos{0};
    float stopMoveTime = 0;
    bool isStoped = false;
    const WayObjectAttr* oldNearWayObject = nullptr;
};

} // namespace Lumbrook
