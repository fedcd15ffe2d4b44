#include "forms/system/SaveQuitForm.h"

#include "forms/system/SaveWatch.h"
#include "framework/assets/SoundExtension.h"

namespace Lumbrook {

// A tap beside the dialog, or its cross, plays on, as the safer answer.
SaveQuitForm::SaveQuitForm(Mount mount) : UGuiForm(mount)
{
    OnClick("QuitBtn", [this] {
        SoundExtension::PlayUISound(SoundID::UI_Close);
        The<SaveWatch>().ChooseToQuit();
        Close();
    });
    OnClick("KeepBtn", [this] { CloseBtnClick(); });
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void SaveQuitForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    QuestionText.SetText(userData.As<std::string>());
}

} // namespace Lumbrook
