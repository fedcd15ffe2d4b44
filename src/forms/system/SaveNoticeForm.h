// A banner that tells the player what has become of the save. It never takes a finger from the game.
#pragma once

#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class SaveNoticeForm : public UGuiForm {
public:
    using UGuiForm::UGuiForm;

    void Say(const std::string& text) { NoticeText.SetText(text); }
    const std::string& Text() const { return NoticeText.Text(); }

private:
    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override
    {
        UGuiForm::OnOpen(userData);
        Say(userData.As<std::string>());
    }

    Label& NoticeText = Bind<Label>("NoticeText");
};

} // namespace Lumbrook
