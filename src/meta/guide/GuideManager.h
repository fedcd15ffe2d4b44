// Leads a new player from the opening story to the bag. The rest of the game reports what the player does.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "framework/Enums.h"
#include "framework/GameComponent.h"
#include "meta/guide/GuideCue.h"

#include <optional>

namespace Engine {
class FormLogic;
}

namespace Lumbrook {

class MainForm;
class MainSceneManager;
class NoviceGuideForm;
class StartAnimEntity;

/// The hooks only move the step, and do nothing at a step that isn't theirs. After the opening, the hand and the tip
/// follow from the step and the screen in front (GuideCue.cpp), so neither can be left behind or lost.
class GuideManager : public GameComponent {
public:
    /// True when the board is to accept only what the hand shows, false when it is free again.
    static Signal<bool>& GuideAction() { return The<GuideManager>().guideAction; }

    /// Comes before the other managers, because an unfinished lesson starts again from fresh records.
    void Init() override;

    NoviceGuideStep CurStep() const { return curStep; }
    bool IsGuide() const { return curStep < NoviceGuideStep::TempEnd; }
    bool GuideMerge() const { return curStep <= NoviceGuideStep::ClickGameTask; }
    bool IsDoingTask() const { return curStep == NoviceGuideStep::BackMainScene; }

    void SetForm(NoviceGuideForm* form);
    void SetMainForm(MainForm* form);
    void SetGameForm(FormLogic* form);
    void SetMainScene(MainSceneManager* scene) { mainScene = scene; }

    // The opening: GuideOpening.cpp.
    void GuideStart(StartAnimEntity* entity);
    void First_2();
    void First_3();
    void First_4();
    void First_5();
    void DragonFly();
    void DragonFlyEnd();
    void Talk();
    void MoveInitEnd();
    void Talk2();
    void ShowMainEnter();
    void ClickEnterChecker() { mapHand = false; }

    // The lesson on the board.
    /// Whether the hand points at this cell.
    bool ChickRight(int row, int col) const;
    void CloseHandMove();
    void DelayShowHand();
    void Merge2();
    void Merge3();
    void Produce1();
    void Produce2();
    void Merge4();
    void Merge5();
    void ShowGameTask();
    void GuideEnd();

    // The first task. `button` is what the fingertip is to rest on.
    void ClickMainTask(Node& button);
    void TempGuideEnd();

    // Hints during free play.
    void GuideEndClick() { BoardHand = false; }
    void Show4thTask(int delivered);
    void Click4thTask() { show4th = false; }
    void LevelUpGuide(Node& button);
    void ClickLevelUpBtn();
    void ClickBottomItem();
    void ClickBag();

private:
    static constexpr int FirstTask = 1;

    /// False, and nothing happens, unless the guide is at `from`. A milestone is a number for the analytics.
    bool Advance(NoviceGuideStep from, NoviceGuideStep to, std::optional<int> milestone = {});
    void TurnPage(int page, void (StartAnimEntity::*anim)());
    static void SaveStep(NoviceGuideStep step);
    static void ResetLesson();
    Routine ShowFirstPage();
    Routine EnterBoardAfterClaim();
    void ShowBottomItem();

    // GuideCue.cpp.
    const FormLogic* FrontForm() const;
    GuideCue CurCue() const;
    GuideCue MapCue() const;
    GuideCue BoardCue() const;
    GuideCue DialogCue(const FormLogic& dialog) const;

    Signal<bool> guideAction;
    NoviceGuideStep curStep = NoviceGuideStep::First1;

    Handle<NoviceGuideForm> guideForm;
    Handle<MainForm> mainform;
    Handle<FormLogic> gameForm;
    MainSceneManager* mainScene = nullptr;
    Handle<StartAnimEntity> animEntity;
    Handle<Node> dialogButton;

    Job pause;              ///< holds a step's cue back while the step before plays out
    Job handReturn;         ///< the wait after a drag that went wrong
    bool handAway = false;  ///< the player's own finger is at work
    bool mapHand = false;   ///< points at the start button
    bool BoardHand = false; ///< points at the generator
    bool show4th = false;   ///< points at the stars
    bool bagHand = false;   ///< points at the bag
};

} // namespace Lumbrook
