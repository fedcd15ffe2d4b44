/*
 * Connects the board to the camera and touch controller of the loaded scene, so the scene must be
 * in before this procedure is entered. OnEnter starts the board first and opens the game form
 * after it, and touch comes on only when that form has opened. GoMain just raises a flag, which
 * OnUpdate turns into the change back to the map.
 */
#include "framework/procedures/ProcedureGame.h"

#include "board/BoardManager.h"
#include "board/BoardTouch.h"
#include "data/GameSetting.h"
#include "engine/runtime/ConfigStore.h"
#include "engine/runtime/FormService.h"
#include "engine/runtime/SceneService.h"
#include "engine/scene/Camera.h"
#include "framework/Game.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/assets/AssetUtility.h"
#include "framework/procedures/ProcedureChange.h"
#include "framework/ui/UIExtension.h"
#include "services/EventTrack.h"

namespace Lumbrook {

void ProcedureGame::GoMain()
{
    mGoMain = true;
    EventTrack::BackMain();
}

void ProcedureGame::OnEnter()
{
    curMode = Game::Procedure().GetData(GameConstant::ProcedureGameMode).As<GameMode>();
    mGoMain = false;

    auto& touchController = Game::Scene().Get<BoardTouch>("TouchController");
    // The bag shows on the normal board only, not in a branch or an activity.
    touchController.ShowBag(curMode == GameMode::Normal);
    LoadBackground();
    GameMain::Board().GameStart(Game::Scene().Get<Camera>("GameCamera"), touchController);

    mGameForm = UIExtension::OpenUIForm(UIFormId::GameForm, this).value_or(0);
    Subscribe<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& opened) {
        // Every form that opens raises this event, so the serial id picks out the game form.
        if (opened.SerialId == mGameForm)
            GameMain::Board().SetTouch(true);
    });
}

void ProcedureGame::LoadBackground() const
{
    // The normal board keeps the picture that its scene came with.
    if (curMode == GameMode::Normal)
        return;
    // The fair is held in the palace grounds of the third branch.
    const BranchType place =
        curMode == GameMode::Activity ? BranchType::Boy : GameSetting::CurBranchData().curBranchType;
    // The number of the place ends the file name, so a new BranchType value needs a texture with
    // that number.
    const std::string path = AssetUtility::GetTextureAsset(fmt::format("UI_background{}", static_cast<int>(place)));
    // The renderer gets a pointer into the texture, which must stay loaded as long as Land shows
    // it.
    Game::Resource().Load<WholeTexture>(
        *this, path, Constant::AssetPriority::SceneAsset,
        [](const WholeTexture& texture) { Game::Scene().Get<SpriteRenderer>("Land").sprite = &texture.sprite; });
}

void ProcedureGame::OnUpdate(float)
{
    if (mGoMain)
        ProcedureChange::Begin(Game::Config().GetInt("Scene.Main"), mGameForm);
}

void ProcedureGame::OnLeave(bool isShutdown)
{
    // The form goes before the map is closed, so it isn't left open over a closed board.
    Game::UI().CloseUIForm(mGameForm);
    // At shutdown the board stays open, and hands its cells to the last write like any other.
    if (!isShutdown)
        GameMain::Board().CloseMap();
}

} // namespace Lumbrook
