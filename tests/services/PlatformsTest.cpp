/*
 * Runs the whole game with the desktop's services or with scripted phone services, and checks what
 * differs between the platforms. Launch starts the app over a temporary save folder and a
 * simulated clock, and LaunchPhone also plugs in the scripted services and reports the store as
 * ready. Time passes only in Wait, which moves the clock and the app together. Tests act through
 * the game's own entry points, then compare callbacks, messages, open forms and files.
 */
#include "app/App.h"
#include "data/ResManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/runtime/AudioDevice.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/ui/UIExtension.h"
#include "services/AdsExtension.h"
#include "services/NotificationComponent.h"
#include "services/SDKComponent.h"
#include "services/SDKExtension.h"
#include "services/ScriptedServices.h"
#include "support/Faults.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

using namespace Lumbrook;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr auto Pack = "morvel_100_diamonds";

/// The whole game, on one platform or another.
struct Platforms : testing::Test {
    void Launch(const Platform& platform = {})
    {
        // The old app goes before the new one is built, so that two never run at once in a test
        // that launches twice.
        app.reset();
        const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Assets";
        app = std::make_unique<App>(Surroundings{clock, random, audio, assets, saves.path}, platform);
        // Gives the game time to load its resources. The clock stands at 23:30:02 afterwards.
        Wait(2);
        ASSERT_TRUE(GameMain::Res().Inited());
        listener.Subscribe<LoginEventArgs>([this](const LoginEventArgs& login) { heard.push_back(login.Info); });
        listener.Subscribe<LogoutEventArgs>([this] { heard.emplace_back("signed out"); });
    }

    void LaunchPhone(const char* helper)
    {
        // The fixture shares ownership of these services, so their records carry on from one
        // launch to the next.
        Launch({.helperTypeName = helper, .ads = ads, .store = store, .review = review, .analytics = analytics});
        OnAnotherThread(store->listener.initialized);
        Wait(0.1);
    }

    void Wait(double seconds)
    {
        constexpr float Frame = 0.05f;
        // Stopping at half a frame rounds to whole frames, so that a rounding remainder adds none:
        // 0.1 seconds gives 2 frames and 2 seconds give 40.
        for (; seconds > Frame / 2; seconds -= Frame) {
            // The clock moves first, so the update already sees the time at the end of its frame.
            clock.Advance(Frame);
            app->Update(Frame);
        }
    }

    void Buy()
    {
        SDKExtension::Buy(Pack, [this](const std::string&, bool ok) { results.push_back(ok); });
    }

    bool WatchAd()
    {
        return AdsExtension::ShowAds(AdsPosition::Bubble, [this](bool ok) { results.push_back(ok); });
    }

    static bool Showing(UIFormId form) { return UIExtension::IsOpenOrLoading(form); }

    ScratchFolder saves;
    SimulatedClock clock{{2027, 2, 28, 23, 30}};
    Random random{1};
    AudioDevice audio;
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    std::shared_ptr<ScriptedReview> review = std::make_shared<ScriptedReview>();
    std::shared_ptr<ScriptedAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
    std::vector<bool> results;
    std::vector<std::string> heard;
    // Declared after the folder, clock, random numbers and audio it is given, so it is destroyed
    // before them.
    std::unique_ptr<App> app;
    Owner listener;
};

} // namespace

TEST_F(Platforms, TheDesktopSimulatesAdsAndPurchases)
{
    Launch();
    EXPECT_TRUE(WatchAd());
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(saves.Read("analytics.jsonl"), HasSubstr("ads_all_num"));

    Buy();
    // The simulated purchase takes about three seconds. The overlay is still up after 2.8, and by
    // 3.2 it has closed and the result is in.
    Wait(2.8);
    EXPECT_TRUE(Showing(UIFormId::WaitForm));
    EXPECT_EQ(results.size(), 1u);
    Wait(0.4);
    EXPECT_FALSE(Showing(UIFormId::WaitForm));
    EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(Platforms, TheDesktopSignsInWithATokenThatReachesNoFile)
{
    Launch();
    Game::SDK().Login();
    Game::SDK().Logout();
    Wait(0.1);
    // Quitting first means that whatever is written on the way out is searched as well.
    app->Quit();
    const std::string token = Platform{}.identityToken;
    EXPECT_THAT(heard, ElementsAre(token, "signed out"));
    for (const auto& file : std::filesystem::directory_iterator(saves.path))
        EXPECT_THAT(ReadFile(file), Not(HasSubstr(token)));
}

TEST_F(Platforms, TheReminderIsForNineTomorrowAndNewsComesOnTime)
{
    Launch();
    // The delay is in seconds. Launch has moved the clock to 23:30:02, so 7200 seconds lead to
    // 01:30:02 on the next day, which is 1 March.
    Game::Notification().OnNews("Game.Name", "Game.Name", 7200);
    const std::string lines = saves.Read("notifications.jsonl");
    EXPECT_THAT(lines, HasSubstr(R"("due":"2027-03-01 09:00:00","channel":"reminder_channel1","title":"Lumbrook")"));
    EXPECT_THAT(lines, HasSubstr(R"("due":"2027-03-01 01:30:02","channel":"news_channel2")"));
}

TEST_F(Platforms, OnlyAndroidAsksForAReviewAndOnlyIosSignsOutOrPausesForAds)
{
    std::vector<bool> pausesForAds;
    for (const char* helper : {"Pellfold.AndroidSDKHelper", "Pellfold.IosSDKHelper"}) {
        LaunchPhone(helper);
        pausesForAds.push_back(ads->options.pauseAppDuringAds);
        // Without review information nothing may be launched. With it, the helper's name serves as
        // the information, so the launched list tells which platform asked.
        for (const auto& answer : {std::optional<std::string>{}, std::optional<std::string>{helper}}) {
            review->answer = answer;
            Game::SDK().GoRatePage();
        }
        // In the second round this also shows that signing in and out on Android sent no message.
        EXPECT_THAT(heard, ElementsAre());
        Game::SDK().Login();
        Game::SDK().Logout();
        Wait(0.1);
    }
    EXPECT_THAT(review->launched, ElementsAre("Pellfold.AndroidSDKHelper"));
    EXPECT_THAT(heard, ElementsAre("signed out"));
    EXPECT_THAT(pausesForAds, ElementsAre(false, true));
}

TEST_F(Platforms, AnAdThatIsNotReadyOrFailsShowsATip)
{
    LaunchPhone("Pellfold.IosSDKHelper");
    // An ad that is not ready is refused through the return value alone. The callback is not
    // called, which is why the results hold a single entry at the end.
    EXPECT_FALSE(WatchAd());
    EXPECT_TRUE(Showing(UIFormId::TipForm));

    const auto ad = ads->FinishLoad();
    // Long enough for the loaded ad to be taken in and for the tip to go away, so that the next
    // tip can only come from the failed show.
    Wait(3);
    EXPECT_TRUE(WatchAd());
    EXPECT_FALSE(Showing(UIFormId::TipForm));
    OnAnotherThread(ad->listener.failedToShow);
    Wait(0.1);
    EXPECT_TRUE(Showing(UIFormId::TipForm));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(analytics->calls, Contains("ads_video ads_pos=2 ads_action=2").Times(1));
    EXPECT_THAT(analytics->calls, Not(Contains("ads_all_num")));
}

TEST_F(Platforms, APurchaseIsGrantedWhetherItComesBeforeTheOverlayOpensOrAfterItHasGivenUp)
{
    LaunchPhone("Pellfold.AndroidSDKHelper");
    Buy();
    // The overlay gives up within this time, but the request behind it stays open.
    Wait(31);
    EXPECT_FALSE(Showing(UIFormId::WaitForm));
    OnAnotherThread(store->listener.purchased, Purchase{Pack, "late"});
    // Both purchases arrive before the next frame. The first answers the open request, and the
    // second is kept for a later one.
    OnAnotherThread(store->listener.purchased, Purchase{Pack, "unasked"});
    Wait(0.1);
    EXPECT_THAT(results, ElementsAre(true));

    Buy();
    // The kept purchase answers at once, so the overlay is not left open over a request that is
    // already settled.
    Wait(0.1);
    EXPECT_FALSE(Showing(UIFormId::WaitForm));
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_THAT(store->completed, ElementsAre("late", "unasked"));
}

TEST_F(Platforms, OneThatDoesNotExistIsAnError)
{
    // The helper is looked up by name during the launch, so an unknown name ends it with an error.
    EXPECT_THAT(ErrorOf([&] { Launch({.helperTypeName = "Toaster"}); }),
                HasSubstr("no platform helper named 'Toaster'"));
}
