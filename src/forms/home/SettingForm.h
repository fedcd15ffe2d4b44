// Music, sound, language and signing in.
#pragma once

#include "engine/runtime/Localization.h"
#include "forms/home/UISettingToggle.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class SettingForm : public UGuiForm {
public:
    explicit SettingForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;

    void MusicClick();
    void SoundClick();

    void LoginBtnClick();
    void LogoutBtnClick();
    // Acts on failure alone: the sign-in button comes back, with an error text.
    void OnLogin(bool success);
    void OnLogout();
    // Takes a key to be localized, not finished text.
    void SetError(std::string_view key);

    void InitLanguage();
    void ShowLanguageObj();
    void HideLanguageObj() { LanguageObj.SetActive(false); }
    // The index counts in Languages and must lie within it; the current language is ignored.
    void OnLangugesSelected(size_t index);
    // Marks one button and resets the others. An index past the end marks none.
    void ChangeBtnSprite(size_t index);
    static void RestartGame(Language language);

    UISettingToggle MusicToggle{Part("MusicToggle")};
    UISettingToggle SoundToggle{Part("SoundToggle")};
    Node& LoginBtnObj = Bind("LoginBtnObj");
    Node& LogoutBtnObj = Bind("LogoutBtnObj");
    Node& LanguageObj = Bind("LanguageObj");
    // Carries the error text, and is hidden when a new sign-in starts.
    Label& IdText = Bind<Label>("IdText");
    Label& VersionText = Bind<Label>("VersionText");
    // In the order of Languages, filled once by the constructor.
    std::vector<Button*> btnList;

    bool isLogout = false; ///< asked for, and not yet confirmed
};

} // namespace Lumbrook
