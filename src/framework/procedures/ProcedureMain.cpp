/*
 * Shows the home map and waits for a request to play. The first entry, marked by the preload,
 * makes the scene manager and keeps the splash up until FinishLaunch is satisfied; later entries
 * reuse the manager and skip that wait. StartGame, OpenBranch and OpenActivity only raise flags,
 * and OnUpdate turns them into a game mode and a change of scene.
 */
#include "framework/procedures/ProcedureMain.h"

#include "board/BoardMainManager.h"
#include "engine/runtime/ConfigStore.h"
#include "engine/runtime/FormService.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedureChange.h"
#include "framework/procedures/Splash.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/map/MainSceneManager.h"
#include "meta/shop/ShopManager.h"

#include <algorithm>

namespace Lumbrook {

// Both are defined here because the header only declares MainSceneManager, and the unique_ptr
// needs the whole type to destroy it.
ProcedureMain::ProcedureMain() = default;
ProcedureMain::~ProcedureMain() = default;

void ProcedureMain::StartGame()
{
    mGoGame = true;
    SoundExtension::PlayUISound(SoundID::UI_EnterChecker);
}

void ProcedureMain::OnEnter()
{
    // Whichever board was played last, the main one is current while the map shows.
    GameMain::SetBoard(GameMain::BoardMain());
    appInit = Game::Procedure().GetData(GameConstant::ProcedureAppInit).Or(false);
    // Clearing the mark makes each later entry an ordinary one.
    Game::Procedure().SetData(GameConstant::ProcedureAppInit, false);

    // The very first entry must find the mark set, or there would be no manager to enter.
    if (appInit)
        mainSceneManager = std::make_unique<MainSceneManager>();
    mainSceneManager->Enter(*this, appInit);

    // Counted after Enter, so that the items added during it are included. One added later doesn't
    // raise the target.
    MaxLoadNum = static_cast<int>(m_LoadedFlag.size());
    mGoGame = mGoBranch = mGoActivity = false;
    mMainForm = UIExtension::OpenUIForm(UIFormId::MainForm, this).value_or(0);
    // The lambda keeps its own copy of appInit, which FinishLaunch clears later.
    Subscribe<OpenUIFormSuccessEventArgs>([this, firstEntry = appInit](const OpenUIFormSuccessEventArgs& opened) {
        if (opened.SerialId == mMainForm)
            ShowEntryPopups(firstEntry);
    });
}

void ProcedureMain::ShowEntryPopups(bool firstEntry)
{
    // The first entry offers the first current gift, if there is one, and never the sign-in form.
    // That form is for later entries, once the level is high enough.
    if (firstEntry) {
        if (const auto& gifts = GameMain::ShopManager().CurGifts(); !gifts.empty())
            ShopManager::OpenGiftForm(gifts.front());
        return;
    }
    const MainUseDataManager& daily = GameMain::MainUseDataManager();
    if (GameMain::GameManager().Level() >= GameConstant::SignOpenLevel && daily.ShowSignBtn() && daily.GetSignState())
        UIExtension::OpenUIForm(UIFormId::SignInForm, daily.GetSignNum());
}

void ProcedureMain::OnUpdate(float elapseSeconds)
{
    // Until the splash is gone the map isn't updated and no request is served, though the flags
    // keep it for later.
    if (appInit && !FinishLaunch())
        return;
    mainSceneManager->Update(elapseSeconds);
    if (const GameMode mode = RequestedMode(); mode != GameMode::Undefined) {
        Game::Procedure().SetData(GameConstant::ProcedureGameMode, mode);
        ProcedureChange::Begin(Game::Config().GetInt("Scene.Game"), mMainForm);
    }
}

void ProcedureMain::OnLeave(bool isShutdown)
{
    mainSceneManager->Leave(isShutdown);
    Game::UI().CloseUIForm(mMainForm);
}

bool ProcedureMain::FinishLaunch()
{
    const auto loaded = std::ranges::count_if(m_LoadedFlag, [](const auto& flag) { return flag.second; });
    if (loaded < MaxLoadNum) {
        // This is the upper half of the bar: 3 items of 4 give 0.75 * 0.5 + 0.5 = 0.875. With no
        // items the test above fails, so there is no division by zero.
        Splash::ProgressImage().fillAmount = static_cast<float>(loaded) / static_cast<float>(MaxLoadNum) * 0.5f + 0.5f;
        return false;
    }
    // The splash lifts a frame after the forms that open on the map are all there. Drawn once behind it, they have
    // their pictures and letters ready, and the first frame that shows them is as quick as any other.
    if (Game::UI().AnyLoading()) {
        // A form that begins to load during the wait starts it over.
        drawnBehind = false;
        return false;
    }
    // The exchange returns the old value, so the first pass sets the flag and waits, and the next
    // one goes on.
    if (!std::exchange(drawnBehind, true))
        return false;
    appInit = false;
    Splash::Destroy();
    // The first entry didn't come through ProcedureChange, which starts the tune on other
    // occasions.
    ProcedureChange::PlaySceneMusic(Game::Config().GetInt("Scene.Main"));
    return true;
}

GameMode ProcedureMain::RequestedMode() const
{
    // If several requests came in before one update, a branch wins over an activity, and both win
    // over the normal board.
    if (mGoBranch)
        return GameMode::Branch;
    if (mGoActivity)
        return GameMode::Activity;
    return mGoGame ? GameMode::Normal : GameMode::Undefined;
}

} // namespace Lumbrook
