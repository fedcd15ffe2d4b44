/*
 * Lists the branches as rows and lets the player start one or return to the running one. A row
 * takes its branch and unlock level from its place when it is built, and opening the form makes
 * the rows redraw their state from the branch manager.
 */
#include "forms/events/BranchEventForm.h"

#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/events/BranchManager.h"

namespace Lumbrook {

// The row at index 0 gets branch value 1 and unlock entry 0, so reordering the rows in the layout
// changes which branch they open.
BranchItemEle::BranchItemEle(Mount mount, UGuiForm& form)
    : View(mount), form(form), bType(static_cast<BranchType>(Root().SiblingIndex() + 1)),
      unlockLevel(GameConstant::UnlockBranchLevel.at(Root().SiblingIndex()))
{
    Cover.Show(bType);
    Bind<Label>("UnlockText").SetText(Localize("Level", unlockLevel));
}

void BranchItemEle::Init() const
{
    const BranchManager& branch = GameMain::BranchManager();
    const bool current = branch.CurBranch() == bType;
    const bool unlocked = current || GameMain::GameManager().Level() >= unlockLevel;
    // The running branch can be opened whatever the level. Another needs the level and no running
    // branch; if only the latter is lacking, the row shows LockBtn with the "Open" text and no
    // lock.
    const bool canOpen = current || (unlocked && !branch.IsRunning());

    if (current)
        Progress.Show(branch);
    else
        Progress.ShowEmpty();
    OpenBtn.SetActive(canOpen);
    OpenText.SetText(Localize(current ? "Start" : "Open"));
    LockBtn.SetActive(!canOpen);
    LockText.SetText(Localize(unlocked ? "Open" : "Locked"));
    LockObj.SetActive(!unlocked);
}

void BranchItemEle::OpenBranchScene()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    form.Close();
    GameMain::BranchManager().CreateTaskBranch(bType);
}

BranchEventForm::BranchEventForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", &BranchEventForm::CloseBtnClick);
}

void BranchEventForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    ShowCurBranchState();
}

void BranchEventForm::ShowCurBranchState() const
{
    for (const BranchItemEle& row : BranchItemEleLst)
        row.Init();
}

} // namespace Lumbrook
