/*
 * Follows purchases from the request through the reward and the save to their completion in a
 * scripted store. Report delivers the store's answers from another thread and then runs the
 * scheduler, which lets the controller act on them. Restart builds new settings and a new
 * controller over the same folder and store, so what is remembered across it has to come from
 * disk.
 */
#include "services/IAPController.h"

#include "engine/runtime/SettingStore.h"
#include "services/EventTrack.h"
#include "services/ScriptedServices.h"
#include "support/Faults.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

using namespace Pellfold;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr auto Pack = "morvel_100_diamonds";

struct Purchases : testing::Test {
    Purchases() { Restart(); }

    void Restart()
    {
        // The controller was given a reference to the settings, so it has to go before they are
        // replaced.
        controller.reset();
        settings.emplace(folder.path);
        controller.emplace(store, *settings);
        // Constructing the controller has just put a new listener into the store. Until this
        // report the store does not count as ready.
        Report(store.listener.initialized);
    }

    void Report(const auto& report, auto... arguments)
    {
        OnAnotherThread(report, arguments...);
        scheduler->Update(1);
    }

    void Deliver(const char* transaction) { Report(store.listener.purchased, Purchase{Pack, transaction}); }
    int Diamonds() const { return settings->GetInt("diamonds"); }

    void Buy(const char* product = Pack)
    {
        controller->BuyProductID(product, [this](const std::string&, bool ok) {
            results.push_back(ok);
            // A failure adds 0, so the balance shows only the purchases that were granted.
            settings->SetInt("diamonds", Diamonds() + (ok ? 100 : 0));
        });
    }

    ScratchFolder folder;
    Engine::Living<Engine::Scheduler> scheduler;
    std::shared_ptr<ScriptedAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
    Engine::Living<Lumbrook::EventTrack> eventTrack{analytics};
    ScriptedStore store;
    std::optional<Engine::SettingStore> settings;
    std::optional<IAPController> controller;
    std::vector<bool> results;
};

} // namespace

TEST_F(Purchases, OneIsCompletedOnlyAfterItsRewardIsOnDisk)
{
    // Runs inside the store's Complete, so it sees the file as it is at that very moment.
    store.onComplete = [&] { EXPECT_THAT(folder.Read("settings.json"), HasSubstr("\"diamonds\": 100")); };
    Buy();
    // The first request is still open, so this one is dropped: one charge and, later, one result.
    Buy();
    EXPECT_THAT(store.charges, ElementsAre(Pack));

    {
        // Under this limit the settings cannot be saved. The reward is given, but the purchase
        // stays uncompleted even after ten more seconds.
        const FileSizeLimit limit(16);
        LogOf([&] { Deliver("a"); });
        scheduler->Update(10);
        EXPECT_THAT(results, ElementsAre(true));
        EXPECT_THAT(store.completed, ElementsAre());
    }
    // With the limit gone, a later attempt saves the settings and the purchase can be completed.
    scheduler->Update(10);
    EXPECT_THAT(store.completed, ElementsAre("a"));
    EXPECT_THAT(analytics->calls,
                ElementsAre("game_purchare product_id=morvel_100_diamonds", "purchase currency=EUR value=1.5"));
}

TEST_F(Purchases, OneThatNobodyAskedForWaitsToAnswerTheNextRequestForFree)
{
    Deliver("left by an earlier run");
    // The same transaction again must not count as a second purchase. The first Buy below uses it
    // up, and the second is charged.
    Deliver("left by an earlier run");
    EXPECT_THAT(store.completed, ElementsAre());
    EXPECT_THAT(analytics->calls, ElementsAre());

    Buy();
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_THAT(store.charges, ElementsAre());
    EXPECT_THAT(store.completed, ElementsAre("left by an earlier run"));

    Buy();
    EXPECT_THAT(store.charges, ElementsAre(Pack));
}

TEST_F(Purchases, OneThatIsDeliveredAgainIsNotRewardedAgain)
{
    Buy();
    Deliver("a");
    Restart();
    // The transaction is known from the saved settings. It is completed once more but neither adds
    // diamonds nor waits for a request, so the Buy that follows is charged.
    Deliver("a");
    Buy();
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_THAT(store.completed, ElementsAre("a", "a"));
    EXPECT_THAT(store.charges, ElementsAre(Pack, Pack));
}

TEST_F(Purchases, AFailureIsLoggedAndReportedAndFreesTheStore)
{
    Buy();
    EXPECT_THAT(LogOf([&] { Report(store.listener.purchaseFailed, Pack, "UserCancelled", "no thanks"); }),
                HasSubstr("Purchase failed - Product: 'morvel_100_diamonds', Purchase failure reason: UserCancelled, "
                          "Purchase failure details: no thanks"));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(analytics->calls, ElementsAre());
    Buy();
    EXPECT_EQ(store.charges.size(), 2u);
}

TEST_F(Purchases, RequestsThatTheStoreCannotServeAreDropped)
{
    store.products[Pack].availableToPurchase = false;
    Buy();
    Buy("unknown");

    // Starting again makes the product available in the store once more. GetProduct still gives
    // null, because it is the failed initialization that counts now.
    controller.emplace(store, *settings);
    EXPECT_THAT(LogOf([&] { Report(store.listener.initializeFailed, "Unavailable", "offline"); }),
                HasSubstr("Purchasing failed to initialize. Reason: Unavailable. More details: offline"));
    Buy();
    EXPECT_EQ(controller->GetProduct(Pack), nullptr);
    EXPECT_THAT(store.charges, ElementsAre());
    // A dropped request gets no answer at all, not even a failure.
    EXPECT_THAT(results, ElementsAre());
}
