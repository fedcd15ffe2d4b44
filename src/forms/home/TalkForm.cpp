/*
 * Walks a chain of talk rows, each giving its speaker, its text and the row that follows. A tap
 * looks up the next row and starts NextTalk, which first sends the old speaker back if the role
 * changes and then shows the new line. Closing completes the popup step.
 */
#include "forms/home/TalkForm.h"

#include "data/TaskRows.h"
#include "framework/GameConstant.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"

namespace Lumbrook {

TalkForm::TalkForm(Mount mount) : UGuiForm(mount)
{
    openFade = false;
    OnClick("BG", &TalkForm::ClickForm);
}

void TalkForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    task = userData.As<PopupStep>();
    curTalk = &Table<DRTalk>()[task->UserData.As<int>()];
    curDir = curTalk->Role == GameConstant::HeroineRole ? Dir::Left : Dir::Right;
    LeftDia.SetActive(false);
    RightDia.SetActive(false);
    ShowTip();
}

void TalkForm::OnClose(bool)
{
    task->OnComplete("Close Talk Form");
}

void TalkForm::ClickForm()
{
    // Stepping back takes 0.3 seconds, and a tap in that time would start a second change from the
    // same line.
    if (speakerChange.Running())
        return;
    // The talk ends at a Next of zero or less, and also at one that has no row.
    const DRTalk* next = curTalk->Next > 0 ? Table<DRTalk>().Find(curTalk->Next) : nullptr;
    if (!next)
        return Close();
    SoundExtension::PlayUISound(SoundID::UI_TalkShow);
    speakerChange = Start(NextTalk(next));
}

Routine TalkForm::NextTalk(const DRTalk* next)
{
    if (next->Role != curTalk->Role) {
        // Speaker() follows curDir, so the old speaker must be dimmed before the side flips.
        co_await Speaker().StepBack();
        Speaker().Dim();
        curDir = curDir == Dir::Left ? Dir::Right : Dir::Left;
    }
    curTalk = next;
    ShowTip();
}

void TalkForm::ShowTip()
{
    diaTxt.SetText(Localize(curTalk->English));
    Speaker().Show(curTalk->Role);
}

} // namespace Lumbrook
