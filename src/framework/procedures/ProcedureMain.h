// Runs while the home map is shown, until the player asks for a board.
#pragma once

#include "engine/runtime/ProcedureService.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class MainSceneManager;

class ProcedureMain : public Procedure {
public:
    ProcedureMain();
    ~ProcedureMain() override;

    void StartGame();
    void OpenBranch() { mGoBranch = true; }
    void OpenActivity() { mGoActivity = true; }

    /// On the first entry the splash stays until as many items are done as were added.
    void AddLoadedFlag(const std::string& name) { m_LoadedFlag.emplace(name, false); }
    void LoadedFlagDone(const std::string& name) { m_LoadedFlag[name] = true; }

private:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    static void ShowEntryPopups(bool firstEntry);
    /// False while the map is still appearing behind the splash.
    bool FinishLaunch();
    GameMode RequestedMode() const;

    std::unique_ptr<MainSceneManager> mainSceneManager;
    std::map<std::string, bool> m_LoadedFlag;
    int MaxLoadNum = 0;
    bool appInit = false;
    int mMainForm = 0; ///< its serial id
    bool mGoGame = false;
    bool mGoBranch = false;
    bool mGoActivity = false;
    /// Everything that the map shows at first has been drawn once, behind the splash.
    bool drawnBehind = false;
};

} // namespace Lumbrook
