// Plays a conversation, a line for each tap. Opened with the PopupStep of a TalkTask.
#pragma once

#include "forms/home/RoleDiaItem.h"
#include "framework/ui/PopupSteps.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

struct DRTalk;

class TalkForm : public UGuiForm {
public:
    explicit TalkForm(Mount mount);

private:
    enum class Dir { Left, Right };

    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;

    void ClickForm();
    Routine NextTalk(const DRTalk* next);
    void ShowTip();
    RoleDiaItem& Speaker() { return curDir == Dir::Left ? LeftDia : RightDia; }

    RoleDiaItem LeftDia{Part("LeftDia")};
    RoleDiaItem RightDia{Part("RightDia")};
    Label& diaTxt = Bind<Label>("diaTxt");

    PopupStep task;
    const DRTalk* curTalk = nullptr;
    Dir curDir = Dir::Left;
    Job speakerChange;
};

} // namespace Lumbrook
