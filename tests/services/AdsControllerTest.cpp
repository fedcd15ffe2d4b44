/*
 * Plays an ad service's part against the controller and checks what the game is told and how many
 * loads are asked for. Answers arrive from another thread and take effect when the test runs a
 * frame. Tests therefore answer, call Frame and then look.
 */
#include "services/AdsController.h"

#include "services/ScriptedServices.h"

#include <gmock/gmock.h>

using namespace Pellfold;
using testing::ElementsAre;

namespace {

struct Ads : testing::Test {
    Ads() { Frame(); }

    void Frame() { scheduler->Update(1); }

    std::shared_ptr<ScriptedAd> LoadAndShow()
    {
        auto ad = service.FinishLoad();
        Frame();
        EXPECT_TRUE(ads->AdsReady());
        ads->ShowAds([this](const std::string&, bool ok) { results.push_back(ok); });
        return ad;
    }

    Engine::Living<Engine::Scheduler> scheduler;
    ScriptedAds service;
    std::optional<AdsController> ads{std::in_place, service, "unit", std::vector<std::string>{"device"}, false};
    std::vector<bool> results;
};

} // namespace

TEST_F(Ads, ReadinessChecksStartFiveReloadsBetweenSuccesses)
{
    EXPECT_THAT(service.options.testDeviceIds, ElementsAre("device"));
    ASSERT_EQ(service.loads.size(), 1u);
    // The first load and five reloads make six. Checks 0 to 4 each start one, and checks 5 to 7
    // answer the sixth load again without starting another.
    for (int check = 0; check < 8; ++check) {
        OnAnotherThread(service.loads.back(), nullptr);
        Frame();
        EXPECT_FALSE(ads->AdsReady());
    }
    EXPECT_EQ(service.loads.size(), 6u);

    // A successful load renews the allowance, so the check after this show can start the seventh
    // load.
    LoadAndShow();
    EXPECT_FALSE(ads->AdsReady());
    EXPECT_EQ(service.loads.size(), 7u);
}

TEST_F(Ads, ARewardIsPaidOnceOnTheMainThreadEvenAfterTheClose)
{
    const auto ad = LoadAndShow();
    OnAnotherThread(ad->listener.closed);
    Frame();
    EXPECT_EQ(service.loads.size(), 2u);

    OnAnotherThread(ad->listener.rewarded);
    OnAnotherThread(ad->listener.rewarded);
    EXPECT_THAT(results, ElementsAre());
    Frame();
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Ads, AFailedShowIsReportedAndTheNextAdLoaded)
{
    OnAnotherThread(LoadAndShow()->listener.failedToShow);
    Frame();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(service.loads.size(), 2u);
}

TEST_F(Ads, AReportAfterTheGameHasEndedGoesNowhere)
{
    const auto ad = LoadAndShow();
    OnAnotherThread(ad->listener.rewarded);
    // The reward is still queued when the controller goes, and the close comes after it. Neither
    // may reach the callback.
    ads.reset();
    OnAnotherThread(ad->listener.closed);
    Frame();
    EXPECT_THAT(results, ElementsAre());
}
