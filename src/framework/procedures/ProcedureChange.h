// Changes between the home map and a board behind a curtain.
#pragma once

#include "engine/runtime/ProcedureService.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

/// A form that closes over the screen, calls StartLoad, and opens again on LoadDone.
class Curtain {
public:
    virtual ~Curtain() = default;
    virtual void LoadDone() = 0;

    /// The next scene is in, and the curtain is going: what shows through it is the next scene's.
    bool lifting = false;
};

class ProcedureChange : public Procedure {
public:
    /// Leaves the current procedure for this one.
    static void Begin(int nextScene, int fromFormId);
    static void PlaySceneMusic(int scene);

    void StartLoad();

private:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    void Finish();

    int sceneId = 0;
    GameMode gameMode = GameMode::Undefined;
    int curtainId = 0;
    bool changeToGame = false;
    bool loadStarted = false;
    bool m_IsChangeSceneComplete = false;
};

} // namespace Lumbrook
