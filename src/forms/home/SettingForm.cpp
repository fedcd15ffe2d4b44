/*
 * Lets the player switch music and sound, sign in or out, and change the language. The toggles
 * only display: each click handler reads the mute state, flips it and tells the toggle. Signing in
 * and out is merely requested here and answered by events, so a hidden button or the isLogout flag
 * bridges the wait. A new language is stored and then takes a restart of the game.
 */
#include "forms/home/SettingForm.h"

#include "engine/runtime/SettingStore.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedureLaunch.h"
#include "services/SDKComponent.h"

#include <algorithm>

namespace Lumbrook {
namespace {

/// Each has a button of its name.
constexpr std::array Languages{Language::English, Language::ChineseSimplified};

} // namespace

SettingForm::SettingForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
    OnClick("LoginBtnObj", &SettingForm::LoginBtnClick);
    OnClick("LogoutBtnObj", &SettingForm::LogoutBtnClick);
    OnClick("LanguageBtn", &SettingForm::ShowLanguageObj);
    OnClick("LanguageObj", &SettingForm::HideLanguageObj);
    OnClick("LanguageCloseBtn", &SettingForm::HideLanguageObj);
    // Button i belongs to Languages[i], and ChangeBtnSprite relies on that order to mark the right
    // one.
    for (size_t i = 0; i < Languages.size(); ++i)
        btnList.push_back(&OnClick(NameOf(Languages[i]), [this, i] { OnLangugesSelected(i); }));
}

void SettingForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    Subscribe<LoginEventArgs>([this](const LoginEventArgs& login) { OnLogin(login.Suc); });
    Subscribe<LogoutEventArgs>([this] { OnLogout(); });
    // A logout still unanswered from an earlier opening must not block the button now.
    isLogout = false;

    VersionText.SetText(Localize("Version:", Game::Version()));
    MusicToggle.Init(!SoundExtension::IsMuted(SoundExtension::MusicGroup), [this] { MusicClick(); });
    SoundToggle.Init(!SoundExtension::IsMuted(SoundExtension::SoundGroup), [this] { SoundClick(); });
    InitLanguage();
}

void SettingForm::MusicClick()
{
    // The state to change to, not the present one; the toggle shows "on", hence the !mute below.
    const bool mute = !SoundExtension::IsMuted(SoundExtension::MusicGroup);
    SoundExtension::Mute(SoundExtension::MusicGroup, mute);
    MusicToggle.ChangeState(!mute);
    SoundExtension::PlayUISound(SoundID::UI_Click);
}

void SettingForm::SoundClick()
{
    const bool mute = !SoundExtension::IsMuted(SoundExtension::SoundGroup);
    SoundExtension::Mute(SoundExtension::SoundGroup, mute);
    // Two groups hang on one switch. OnOpen reads only SoundGroup, so both have to change
    // together.
    SoundExtension::Mute(SoundExtension::UISoundGroup, mute);
    SoundToggle.ChangeState(!mute);
    SoundExtension::PlayUISound(SoundID::UI_Click);
}

void SettingForm::LoginBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    // Stays hidden until a failure or a logout shows it again, which keeps further taps from
    // sending a second request.
    LoginBtnObj.SetActive(false);
    IdText.SetActive(false);
    Game::SDK().Login();
}

void SettingForm::LogoutBtnClick()
{
    // Only OnLogout or a new opening clears the flag, so repeated taps send one request.
    if (std::exchange(isLogout, true))
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    Game::SDK().Logout();
}

void SettingForm::OnLogin(bool success)
{
    if (success)
        return;
    LoginBtnObj.SetActive(true);
    SetError("Sign in failed.");
}

void SettingForm::OnLogout()
{
    isLogout = false;
    LogoutBtnObj.SetActive(false);
    LoginBtnObj.SetActive(true);
}

void SettingForm::SetError(std::string_view key)
{
    IdText.SetActive(true);
    IdText.SetText(Localize(key));
}

void SettingForm::InitLanguage()
{
    HideLanguageObj();
    // A language that is not in the list gives index 2, one past the end, and then no button is
    // marked.
    ChangeBtnSprite(std::ranges::find(Languages, Game::Localization().language) - Languages.begin());
}

void SettingForm::ShowLanguageObj()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    LanguageObj.SetActive(true);
}

void SettingForm::OnLangugesSelected(size_t index)
{
    if (Languages[index] == Game::Localization().language)
        return;
    ChangeBtnSprite(index);
    RestartGame(Languages[index]);
}

void SettingForm::ChangeBtnSprite(size_t index)
{
    for (size_t i = 0; i < btnList.size(); ++i)
        btnList[i]->sprite = ArtExtension::GetUISprite(i == index ? "UI_Bottom_C" : "UI_Bottom_B");
}

void SettingForm::RestartGame(Language language)
{
    // Stored before the restart, which is not told the language in any other way.
    Game::Setting().SetString(LanguageSettingKey, std::string(NameOf(language)));
    Game::Restart();
}

} // namespace Lumbrook
