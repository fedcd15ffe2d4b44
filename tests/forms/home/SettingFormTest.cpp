/*
 * Drives the settings form and the review form of a launched game by clicking node paths, then
 * checks the outcome in global state, in the text on screen and in which buttons can be clicked.
 * Whatever a test puts into the options has to be there before Launch. A relaunch or a change of
 * scene closes the form, so what is checked after one must come from stored data.
 */
#include "framework/Game.h"
#include "framework/GameConstant.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/PopupSteps.h"
#include "services/SDKComponent.h"
#include "services/ScriptedServices.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

class SettingFormTest : public GameTest {
protected:
    void OpenSettings()
    {
        Launch();
        Click("MainForm/…/SettingBtn");
    }
};

TEST_F(SettingFormTest, TheSwitchesMuteTheirGroupsAndAreKept)
{
    OpenSettings();
    Click("SettingForm/…/SoundToggle");
    // The crash leaves no orderly exit in which to save, so the mute must have been stored by the
    // click itself.
    CrashAndRelaunch();
    EXPECT_TRUE(SoundExtension::IsMuted("Sound") && SoundExtension::IsMuted("UISound"));
    EXPECT_FALSE(SoundExtension::IsMuted("Music"));

    Click("MainForm/…/SettingBtn");
    Click("SettingForm/…/SoundToggle");
    Click("SettingForm/…/MusicToggle");
    EXPECT_FALSE(SoundExtension::IsMuted("Sound") || SoundExtension::IsMuted("UISound"));
    EXPECT_TRUE(SoundExtension::IsMuted("Music"));
}

TEST_F(SettingFormTest, OnlyTheOtherLanguageRestartsTheGameAndProgressIsKept)
{
    OpenSettings();
    // An unusual amount gives the test a text to look for once the scene has been built again.
    GameSetting::CurUserData().Gold = 123;
    Click("SettingForm/…/LanguageBtn");
    Click("SettingForm/…/English");
    // English is already in use here, so choosing it must leave the form open.
    EXPECT_TRUE(IsOpen("SettingForm"));

    Click("SettingForm/…/ChineseSimplified");
    WaitForScene();
    EXPECT_FALSE(IsOpen("SettingForm"));
    EXPECT_TRUE(Shows("设置"));
    EXPECT_TRUE(Shows("123"));
}

TEST_F(SettingFormTest, SigningInAndOutTakeTurnsAndAFailureIsShown)
{
    OpenSettings();
    EXPECT_FALSE(game->CanClick("SettingForm/…/LogoutBtnObj"));
    Click("SettingForm/…/LoginBtnObj");
    Click("SettingForm/…/LogoutBtnObj");
    Click("SettingForm/…/LoginBtnObj");
    // After the third click a sign-in is under way, and the button stays out of reach until
    // LoginFail is handled.
    EXPECT_FALSE(game->CanClick("SettingForm/…/LoginBtnObj"));

    SDKComponent::LoginFail("no network");
    game->Wait(0.1);
    EXPECT_TRUE(Shows("Sign in failed."));
    EXPECT_TRUE(game->CanClick("SettingForm/…/LoginBtnObj"));
}

TEST_F(SettingFormTest, OnlyFourStarsOrMoreLeadToTheStore)
{
    const auto review = std::make_shared<ScriptedReview>();
    review->answer = "asked";
    options.platform = {.helperTypeName = "Pellfold.AndroidSDKHelper",
                        .ads = std::make_shared<ScriptedAds>(),
                        .store = std::make_shared<ScriptedStore>(),
                        .review = review};
    Launch();
    // The count of launches adds up over both rounds, so 3 must come before 4: it is 0 after the
    // first and 1 after the second.
    for (const int stars : {3, 4}) {
        Game::Task().GenerateTask<ReviewTask>(GameConstant::TaskPriority::Review);
        game->Wait(0.5);
        Click("ReviewForm/…/ReviewBtn");
        // No star is chosen yet, so the button must not finish the task.
        ASSERT_TRUE(IsOpen("ReviewForm"));

        // Five stars are tapped first and then fewer, which shows that the last tap counts and not
        // the highest.
        Click("ReviewForm/…/Star5");
        Click(fmt::format("ReviewForm/…/Star{}", stars));
        Click("ReviewForm/…/ReviewBtn");
        EXPECT_TRUE(Game::Task().Idle());
        EXPECT_EQ(review->launched.size(), stars == 4 ? 1 : 0);
    }
}

} // namespace
} // namespace Lumbrook
