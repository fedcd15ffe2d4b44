/*
 * Carries the game from one scene to the next in steps. Begin leaves the target in the procedure
 * data, where OnEnter picks it up and opens a curtain form. The curtain calls StartLoad, Finish
 * marks the scene as ready, and OnUpdate, which polls that mark, moves on to the game or the map.
 * OnLeave then tells the curtain to open.
 */
#include "framework/procedures/ProcedureChange.h"

#include "board/BoardActivityManager.h"
#include "board/BoardEventManager.h"
#include "board/BoardMainManager.h"
#include "data/AssetRows.h"
#include "engine/runtime/FormService.h"
#include "engine/runtime/SceneService.h"
#include "engine/runtime/SoundService.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/AssetUtility.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedureGame.h"
#include "framework/procedures/ProcedureMain.h"
#include "framework/ui/UIExtension.h"

namespace Lumbrook {
namespace {

constexpr int MapSceneId = 1;
constexpr int BoardSceneId = 2;

std::string SceneAsset(int scene)
{
    return AssetUtility::GetSceneAsset(Table<DRScene>()[scene].Name);
}

BoardManager& BoardOf(GameMode mode)
{
    // The default covers Normal and also Undefined, so some board is returned for each mode.
    switch (mode) {
    case GameMode::Branch: return GameMain::BoardEvent();
    case GameMode::Activity: return GameMain::BoardActivity();
    default: return GameMain::BoardMain();
    }
}

} // namespace

void ProcedureChange::Begin(int nextScene, int fromFormId)
{
    Game::Procedure().SetData(GameConstant::ProcedureNextScene, nextScene);
    Game::Procedure().SetData(GameConstant::ProcedureUIForm, fromFormId);
    Game::Procedure().ChangeState<ProcedureChange>();
}

void ProcedureChange::PlaySceneMusic(int scene)
{
    // An id of zero or less means that the scene has no tune. StartLoad has stopped the old one by
    // then.
    if (const int musicId = Table<DRScene>()[scene].BgMusicId; musicId > 0)
        SoundExtension::PlayMusic(musicId);
}

void ProcedureChange::OnEnter()
{
    // Both flags must fall before the curtain opens, or a second change would pass for one already
    // finished.
    loadStarted = m_IsChangeSceneComplete = false;
    sceneId = Game::Procedure().GetData(GameConstant::ProcedureNextScene).As<int>();
    gameMode = Game::Procedure().GetData(GameConstant::ProcedureGameMode).As<GameMode>();
    // The map is scene 1, so 2 leads to a board and 1 leads home.
    changeToGame = sceneId > MapSceneId;
    curtainId = UIExtension::OpenUIForm(changeToGame ? UIFormId::LoadForm : UIFormId::LoadFormOld, this).value_or(0);
}

void ProcedureChange::StartLoad()
{
    loadStarted = true;
    Game::Sound().StopAllSounds();
    // Going home loads nothing: the board scene is unloaded and Finish runs within this call.
    if (!changeToGame) {
        Game::Scene().UnloadScene(SceneAsset(BoardSceneId));
        return Finish();
    }
    // The board must be set first, because OpenMap goes to whichever one is current.
    GameMain::SetBoard(BoardOf(gameMode));
    GameMain::Board().OpenMap(gameMode);
    Game::Scene().LoadScene(
        *this, SceneAsset(sceneId), Constant::AssetPriority::SceneAsset, [this] { Finish(); }, ResourceService::Fatal);
}

void ProcedureChange::Finish()
{
    PlaySceneMusic(sceneId);
    m_IsChangeSceneComplete = true;
}

void ProcedureChange::OnUpdate(float)
{
    // Better a change in plain sight than none.
    if (!loadStarted && !Game::UI().IsOpenOrLoading(curtainId))
        StartLoad();
    // StartLoad may have finished just above, as it does on the way home, and then the procedure
    // changes in this same frame.
    if (!m_IsChangeSceneComplete)
        return;
    if (changeToGame)
        Game::Procedure().ChangeState<ProcedureGame>();
    else
        Game::Procedure().ChangeState<ProcedureMain>();
}

void ProcedureChange::OnLeave(bool)
{
    // The cast gives null when the form is gone or isn't a Curtain. The lifting flag is set first,
    // so that whatever LoadDone runs already sees it.
    if (auto* curtain = dynamic_cast<Curtain*>(Game::UI().GetUIForm(curtainId))) {
        curtain->lifting = true;
        curtain->LoadDone();
    }
}

} // namespace Lumbrook
