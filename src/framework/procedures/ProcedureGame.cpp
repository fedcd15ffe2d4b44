#include "framework/procedures/ProcedureGame.h"

#include "engine/runtime/ConfigStore.h"
#include "engine/runtime/FormService.h"
#include "framework/Game.h"
#include "framework/GameConstant.h"
#include "framework/procedures/ProcedureChange.h"
#include "framework/ui/UIExtension.h"

namespace Lumbrook {

void ProcedureGame::GoMain()
{
    mGoMain = true;
}

void ProcedureGame::OnEnter()
{
    curMode = Game::Procedure().GetData(GameConstant::ProcedureGameMode).As<GameMode>();
    mGoMain = false;
    mGameForm = UIExtension::OpenUIForm(UIFormId::GameForm, this).value_or(0);
}

void ProcedureGame::OnUpdate(float)
{
    if (mGoMain)
        ProcedureChange::Begin(Game::Config().GetInt("Scene.Main"), mGameForm);
}

void ProcedureGame::OnLeave(bool)
{
    Game::UI().CloseUIForm(mGameForm);
}

} // namespace Lumbrook
