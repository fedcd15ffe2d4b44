/*
 * Moves the guide through its steps as the game reports what the player does. A hook that moves
 * the step names the one it expects, and Advance turns it away at any other, so repeated or early
 * reports change nothing. The forms register themselves here, and the guide's own form is given a
 * fresh cue each frame, worked out from the step and the flags that the hooks have set.
 */
#include "meta/guide/GuideManager.h"

#include "board/BoardManager.h"
#include "data/GameSetting.h"
#include "engine/runtime/ProcedureService.h"
#include "forms/home/MainForm.h"
#include "forms/home/NoviceGuideForm.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/procedures/ProcedureMain.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/story/TaskManager.h"
#include "services/EventTrack.h"

#include <algorithm>

namespace Lumbrook {
namespace {

using Step = NoviceGuideStep;

constexpr int FirstOrder = 1;
constexpr int OrdersForSecondTask = 4;

constexpr float MergeTipDelay = 0.5f;
constexpr float HandReturnDelay = 1;
constexpr float DeliveryTime = 1;
constexpr float FirstTaskSceneTime = 3;
constexpr float ClaimTimeOnMap = 1.5f;
constexpr float ClaimTimeOnBoard = 0.5f;

} // namespace

void GuideManager::Init()
{
    GameComponent::Init();
    curStep = GameSetting::CurGuideData().GuideStep;
    if (curStep == Step::GuideAllDone)
        return;

    // No step before TempEnd is ever saved, so an interrupted lesson begins again at the first
    // page, with records to match.
    if (IsGuide()) {
        curStep = Step::First1;
        ResetLesson();
    }
    // The last run ended before the level's pop-up was claimed, and its rewards are paid without one.
    if (curStep == Step::TempEnd && GameSetting::CurUserData().Level > 1)
        SaveStep(curStep = Step::LevelUp);
    // Not part of the saved step, so it is set again here. LevelUp doesn't need it, as MapCue
    // shows the hand then anyway.
    mapHand = curStep == Step::TempEnd;
    UIExtension::OpenUIForm(UIFormId::NoviceGuideForm, curStep);
}

void GuideManager::ResetLesson()
{
    GameSetting::CurCheckerItemData() = {};
    GameSetting::CurCheckerNeedData() = {};
    GameSetting::CurTaskData() = {};
    GameSetting::CurGameTaskData() = {};
    GameSetting::CurGameTaskData().AllTasks.push_back({.Id = FirstOrder});

    // The lesson can't go on without energy, and the shop is still shut.
    int& energy = GameSetting::CurUserData().Energy;
    // Only ever raised: a player with more than the maximum keeps it.
    energy = std::max(energy, GameConstant::MaxEnergy);
}

// Also drops whatever the old step left running. A caller that wants a pause for the new step must
// therefore start it after this returns, as SetGameForm and GuideEnd do.
bool GuideManager::Advance(Step from, Step to, std::optional<int> milestone)
{
    if (curStep != from)
        return false;
    curStep = to;
    handAway = false;
    handReturn.Stop();
    pause.Stop();
    if (milestone)
        EventTrack::GuideStep(*milestone);
    return true;
}

// The step given may be ahead of curStep: it is where a restart resumes, not where the player is
// now.
void GuideManager::SaveStep(Step step)
{
    GameSetting::CurGuideData().GuideStep = step;
    GameSetting::SaveGuide();
}

void GuideManager::SetForm(NoviceGuideForm* form)
{
    guideForm = form;
    // Before EnterChecker the opening writes to the form itself, so no cue is sent.
    form->EveryFrame([this](float) {
        if (curStep >= Step::EnterChecker)
            guideForm->Show(CurCue());
    });
}

void GuideManager::SetMainForm(MainForm* form)
{
    mainform = form;
    show4th = false;
    if (IsDoingTask())
        Fire<TaskCreateEventArgs>(FirstTask);
}

void GuideManager::SetGameForm(FormLogic* form)
{
    gameForm = form;
    if (Advance(Step::EnterChecker, Step::Merge1, 5)) {
        guideAction.Raise(true);
        // The job does nothing; BoardCue only asks whether it is still running, and holds the tip
        // back for that half second.
        pause = Delay(MergeTipDelay, [] {});
    } else if (curStep == Step::TempEnd && BoardHand) {
        EventTrack::GuideStep(13);
    } else if (curStep == Step::WaitInventory && GameMain::GameManager().Level() >= GameConstant::BagOpenLevel) {
        bagHand = true;
        // Saved as done once the hint is due, so it isn't repeated after a restart even if the bag
        // goes untapped.
        SaveStep(Step::GuideAllDone);
    }
    ShowBottomItem();
}

void GuideManager::CloseHandMove()
{
    handAway = true;
    // A wait left from an earlier drag would bring the hand back in the middle of this one.
    handReturn.Stop();
}

void GuideManager::DelayShowHand()
{
    handReturn.Stop();
    handReturn = Delay(HandReturnDelay, [this] { handAway = false; });
}

// This hook and those down to Merge5 carry the name of the step they lead to, so Merge2 is the
// report that ends Merge1.
void GuideManager::Merge2()
{
    Advance(Step::Merge1, Step::Merge2, 6);
}

void GuideManager::Merge3()
{
    Advance(Step::Merge2, Step::Merge3, 7);
}

void GuideManager::Produce1()
{
    Advance(Step::Merge3, Step::Produce1, 8);
}

void GuideManager::Produce2()
{
    Advance(Step::Produce1, Step::Produce2);
}

void GuideManager::Merge4()
{
    Advance(Step::Produce2, Step::Merge4, 9);
}

void GuideManager::Merge5()
{
    Advance(Step::Merge4, Step::Merge5);
}

void GuideManager::ShowGameTask()
{
    if (Advance(Step::Merge5, Step::ClickGameTask, 10))
        GameMain::TaskManager().CreateNewTask(FirstTask);
}

void GuideManager::GuideEnd()
{
    if (!Advance(Step::ClickGameTask, Step::ClickStar))
        return;
    GameMain::Board().SetTouch(false);
    GameMain::Board().InitDrag();
    guideAction.Raise(false);
    pause = Delay(DeliveryTime, [] { EventTrack::GuideStep(11); });
}

void GuideManager::ClickMainTask(Node& button)
{
    if (Advance(Step::ClickStar, Step::BackMainScene))
        dialogButton = &button;
}

void GuideManager::TempGuideEnd()
{
    if (!Advance(Step::BackMainScene, Step::TempEnd, 12))
        return;
    SaveStep(curStep);
    dialogButton = nullptr;
    BoardHand = true;
    if (mainform)
        mainform->Delay(FirstTaskSceneTime, [this] {
            mainform->ShowGameEnter();
            mapHand = true;
        });
}

void GuideManager::Show4thTask(int delivered)
{
    if (curStep != Step::TempEnd || delivered > OrdersForSecondTask)
        return;
    EventTrack::GuideStep(12 + delivered);
    // Set by the fourth delivery, which also sends milestone 16; later ones return above and leave
    // it as it is.
    show4th = delivered == OrdersForSecondTask;
}

void GuideManager::LevelUpGuide(Node& button)
{
    dialogButton = &button;
}

void GuideManager::ClickLevelUpBtn()
{
    if (!Advance(Step::TempEnd, Step::LevelUp))
        return;
    SaveStep(curStep);
    dialogButton = nullptr;
    // On the board the guide goes on in place. On the map the routine becomes the pause, so the
    // map's hand stays away until it has ended.
    if (gameForm)
        gameForm->Delay(ClaimTimeOnBoard, [this] { ShowBottomItem(); });
    else if (mainform)
        pause = mainform->Start(EnterBoardAfterClaim());
}

Routine GuideManager::EnterBoardAfterClaim()
{
    co_await Seconds{ClaimTimeOnMap};
    // Whatever the player has opened meanwhile isn't snatched away: the hand asks for the board afterwards instead.
    if (FrontForm() == mainform.Get())
        Game::Procedure().Current<ProcedureMain>()->StartGame();
}

void GuideManager::ShowBottomItem()
{
    if (Advance(Step::LevelUp, Step::ClickBottomItem)) {
        // Saved one step ahead, as the item may be gone by the time of a restart.
        SaveStep(Step::WaitInventory);
        // A quick player has taken the item already.
        if (GameMain::Board().RewardItems().empty())
            ClickBottomItem();
    }
}

void GuideManager::ClickBottomItem()
{
    Advance(Step::ClickBottomItem, Step::WaitInventory);
}

void GuideManager::ClickBag()
{
    if (!Advance(Step::WaitInventory, Step::GuideAllDone))
        return;
    SaveStep(curStep);
    EventTrack::GuideComplete();
}

} // namespace Lumbrook
