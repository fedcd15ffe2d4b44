// The branch chooser: a row for each of the four stories, of which one can run at a time.
#pragma once

#include "forms/events/BranchCover.h"
#include "forms/events/EventProgress.h"
#include "framework/ui/UGuiForm.h"

#include <deque>

namespace Lumbrook {

class BranchItemEle : public View {
public:
    /// The row's place in the list gives its branch.
    BranchItemEle(Mount mount, UGuiForm& form);

    void Init() const;

private:
    void OpenBranchScene();

    BranchCover Cover{Part("Cover")};
    EventProgress Progress{Part("Progress")};
    Button& OpenBtn = OnClick("OpenBtn", &BranchItemEle::OpenBranchScene);
    Label& OpenText = Bind<Label>("OpenText");
    Node& LockBtn = Bind("LockBtn");
    Label& LockText = Bind<Label>("LockText");
    Node& LockObj = Bind("LockObj");

    UGuiForm& form;
    BranchType bType;
    int unlockLevel;
};

class BranchEventForm : public UGuiForm {
public:
    explicit BranchEventForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void ShowCurBranchState() const;

    std::deque<BranchItemEle> BranchItemEleLst = Each<BranchItemEle>("itemContent", *this);
};

} // namespace Lumbrook
