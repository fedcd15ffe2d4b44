/*
 * Buys from the shop's sections through the form and checks the wallet, the stock, the gifts on
 * sale and the save. In the first group of tests purchases go through without any answer from the
 * test. PhoneShop swaps in a store, ads and analytics whose answers the test gives, so a delivery
 * can come late, twice or after a damaged start. The rule behind most of it is that a purchase is
 * rewarded exactly once, even if the form has closed or the game has been started again.
 */
#include "engine/core/Files.h"
#include "framework/time/TimeUtility.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/PendingRewards.h"
#include "services/ScriptedServices.h"
#include "support/SaveFiles.h"
#include "support/ShopTest.h"

#include <nlohmann/json.hpp>

namespace Lumbrook {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(ShopTest, BeingShortChangesNothingAndPointsTheWay)
{
    struct Case {
        const char* button;
        const char* tip;
        ShopType page;
    };
    // One short of each price: the first flash offer costs 50 gold and the fourth costs 4
    // diamonds.
    GivenWallet(49, 3);
    Launch();
    OpenShop();
    const std::string before = Holdings();
    for (const auto& [button, tip, page] : {
             Case{"Flash/…/Offer1/BuyBtn", "Not enough gold!", ShopType::Gold},
             Case{"Flash/…/Offer4/BuyBtn", "Not enough diamonds!", ShopType::Diamond},
             Case{"Daily/…/Offer2/BuyBtn", "Not enough diamonds!", ShopType::Diamond},
             Case{"ForDiamonds/BuyBtn", "Not enough diamonds!", ShopType::Diamond},
             Case{"ReflashBtn", "Not enough diamonds!", ShopType::Flash},
         }) {
        SCOPED_TRACE(button);
        // Starting from the flash page makes the jump to another page visible. For the refresh
        // button the page must stay where it is.
        Click("ShopForm/…/FlashTab");
        Click(std::string("ShopForm/…/") + button);
        EXPECT_TRUE(Shows(tip));
        EXPECT_EQ(Shop().CurCategory(), page);
        EXPECT_EQ(Holdings(), before);
        // Several cases show the same tip, so the old one needs time to go before the next is
        // looked for.
        game->Wait(2.5);
    }
}

TEST_F(ShopTest, OpensOnThePageAskedFor)
{
    GivenWallet(0, 0);
    GivenGifts({1001});
    Launch();
    ReachTheMap();
    for (const auto& [button, page] : {std::pair{"GoldBtn", ShopType::Gold},
                                       {"EnergyBtn", ShopType::Energy},
                                       {"DiamondBtn", ShopType::Diamond},
                                       {"ShopBtn", ShopType::Gift}}) {
        Click(std::string("MainForm/…/") + button);
        EXPECT_EQ(Shop().CurCategory(), page) << button;
        Click("ShopForm/…/CloseBtn");
    }
}

TEST_F(ShopTest, ThePageIsAsTallAsItsSectionsAndClosesUpOnceTheGiftIsSold)
{
    GivenWallet(0, 0);
    GivenGifts({1001});
    Launch();
    OpenShop();
    const auto height = [] { return Shop().Root().Get<ScrollView>("ScrollRect").Content().Size().y; };
    // A margin of 40, the heights of six sections and a gap of 20 for each make 2826. Once the
    // gift is sold, its 386 and one gap are missing, which leaves 2420.
    EXPECT_EQ(height(), 40 + 386 + 323 + 533 + 324 + 550 + 550 + 6 * 20);
    Buy("Gift/Offer");
    WaitUntil([] { return GiftsOnSale().empty(); });
    game->Wait(1);
    EXPECT_EQ(height(), 40 + 323 + 533 + 324 + 550 + 550 + 5 * 20);
    EXPECT_EQ(Shop().CurCategory(), ShopType::Daily);
}

TEST_F(ShopTest, TheCountdownsKeepTimeHoweverOftenThePageIsLaidOut)
{
    GivenWallet(0, 0);
    Launch();
    OpenShop();
    Buy("Energy/ForFree");
    const int64_t taken = TimeUtility::currentTimeSecs();
    for (const char* tab : {"GoldTab", "DailyTab", "EnergyTab"})
        Click(std::string("ShopForm/…/") + tab);
    // The wait starts at two hours, so 01:59:50 must come 10 seconds after the purchase. If laying
    // out the page again sped up the countdown, it would come sooner.
    WaitUntil([] { return TextAt("ForFree/PriceText") == "01:59:50"; });
    EXPECT_NEAR(TimeUtility::currentTimeSecs() - taken, 10, 1);

    WaitUntil([] { return TextAt("Energy/TimeText") == "Resets in 13:59:29"; }, 30);
    // The text shows one second less than is left, so 13:59:29 belongs to second 30 of a minute.
    EXPECT_NEAR(TimeUtility::GetToday().second, 30, 1);
}

TEST_F(ShopTest, MidnightInPlayRestocksTheShopWhetherItIsOpenOrNot)
{
    // An open page has to refresh its cards by itself at midnight, while a closed one must find
    // the stock renewed when it opens.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open at midnight" : "closed at midnight");
        GivenWallet(100, 0);
        Launch();
        OpenShop();
        Buy("Daily/Offer1");
        Buy("Flash/Offer1");
        Buy("Energy/ForFree");
        ExpectSoldOut("Daily/Offer1");
        if (!open)
            Click("ShopForm/…/CloseBtn");

        // Puts the clock one second before midnight, so that the day changes within the two
        // seconds played.
        game->ShiftClock(SecondsPerDay - TimeUtility::currentTimeSecs() % SecondsPerDay - 1);
        game->Wait(2);
        if (!open)
            OpenShop();
        EXPECT_EQ(TextAt("Daily/Offer1/StorageCapacityTxt"), "1 left");
        EXPECT_TRUE(Shop().Root().Get<Button>("Daily/Offer1/BuyBtn").interactable);
        // Read from the save's data as well, so a card that merely shows a full stock isn't
        // enough.
        EXPECT_THAT(GameSetting::CurShopData().Items_storage, Each(Field(&ItemCount::y, 5)));
        EXPECT_EQ(TextAt("Flash/Offer1/StorageCapacityTxt"), "5 left");
        EXPECT_EQ(TextAt("ForFree/StorageCapacityTxt"), "3 left");
    }
}

TEST_F(ShopTest, APaidRefreshRestocksOnlyTheShelfOfTheBoardInPlay)
{
    GivenWallet(100, 10);
    Launch();
    OpenShop();
    Buy("Flash/Offer1");
    // This refers to the live data and follows the refreshes below, while the copy keeps the stock
    // from before them.
    const ShopData& shop = GameSetting::CurShopData();
    const ShopData before = shop;

    GameMain::GameManager().SetCurEnterMode(GameMode::Branch);
    GameSetting::CurBranchData().curBranchType = BranchType::Sister;
    Click("ShopForm/…/ReflashBtn");
    // Dividing by 100 drops the last two digits of the item's id and leaves its group: 10101 gives
    // 101. The paid refresh must bring in the groups of the Sister board.
    EXPECT_EQ(before.Items_event.front().x / 100, 41);
    EXPECT_EQ(shop.Items_event.front().x / 100, 51);
    EXPECT_EQ(shop.Items_event.back().x / 100, 52);
    // The item bought earlier is still one short here, since its shelf belongs to the other board.
    EXPECT_EQ(shop.Items_storage, before.Items_storage);
    EXPECT_EQ(TextAt("Flash/Offer1/PriceText"), "10");

    GameMain::GameManager().SetCurEnterMode(GameMode::Normal);
    Click("ShopForm/…/ReflashBtn");
    EXPECT_THAT(shop.Items_storage, Each(Field(&ItemCount::y, 5)));
    // The wallet began with 10 diamonds, and the two refreshes have used them up.
    EXPECT_EQ(Player().Diamond, 0);
    EXPECT_THAT(shop.Items_activity,
                ElementsAre(ItemCount{10101, 5}, ItemCount{10102, 5}, ItemCount{10103, 5}, ItemCount{10201, 5},
                            ItemCount{10202, 5}, ItemCount{10203, 5}));
}

TEST_F(ShopTest, APackIsOnDiskAsSoonAsItIsGranted)
{
    GivenWallet(0, 0);
    Launch();
    OpenShop();
    EXPECT_EQ(TextAt("Gold/Pack1/PriceText"), "$0.99");
    Buy("Gold/Pack1");
    EXPECT_TRUE(IsOpen("WaitForm"));
    WaitUntil([] { return Player().Gold > 0; });
    // The crash comes as soon as the gold is in the wallet, so it survives only if the grant wrote
    // the save itself.
    CrashAndRelaunch();
    EXPECT_EQ(Player().Gold, 1000);
}

TEST_F(ShopTest, ANewGiftTakesThePlaceOfItsTypeAndIsSoldOnce)
{
    GivenWallet(0, 0);
    GivenGifts({1001, 1003});
    Launch();
    OpenShop();
    GameMain::ShopManager().AddGift(1002);
    game->Wait(1);
    // 1002 pushes out 1001, which has the same type, and leaves 1003 alone. The gift pushed out is
    // entered in BoughtGifts although nobody paid for it.
    EXPECT_THAT(GiftsOnSale(), ElementsAre(1003, 1002));
    EXPECT_THAT(GameSetting::CurShopData().BoughtGifts, ElementsAre(ItemCount{1001, 1}));
    ExpectRefused("Gift");
    EXPECT_FALSE(IsOpen("WaitForm"));

    // A second pop-up for the same gift is waiting its turn while the first sells it.
    ShopManager::OpenGiftForm(GameMain::ShopManager().CurGifts().back());
    Click("GiftForm/…/BuyBtn");
    WaitUntil([] { return Player().Diamond > 0; });
    // For 120 frames the buy button is pressed whenever it can be. A second sale would open the
    // wait form, or leave 360 diamonds in place of 180.
    for (int frame = 0; frame < 120; ++frame) {
        if (game->CanClick("GiftForm/…/BuyBtn"))
            game->Click("GiftForm/…/BuyBtn");
        game->Frame();
        ASSERT_FALSE(IsOpen("WaitForm"));
    }
    EXPECT_FALSE(IsOpen("GiftForm"));
    EXPECT_EQ(Player().Diamond, 180);
    EXPECT_THAT(RewardBar(), ElementsAre(Chest, Chest));

    Relaunch(10);
    EXPECT_THAT(GiftsOnSale(), ElementsAre(1003, 1001));
}

TEST_F(ShopTest, TheHomeScreensGiftButtonCountsDownWithItsOffer)
{
    GivenWallet(0, 0);
    GivenGifts({1001});
    Launch();
    ReachTheMap();
    EXPECT_TRUE(Shows("0d 10h"));
    game->Away(3 * Hour);
    game->Wait(1.5);
    EXPECT_TRUE(Shows("0d 6h"));
    // The old text must be gone too, so a second label beside the first wouldn't pass.
    EXPECT_FALSE(Shows("0d 10h"));
}

/// On a phone, where the store and the ads answer when the test says.
class PhoneShop : public ShopTest {
protected:
    void SetUp() override
    {
        // The platform's parts must be in the options before Launch. The store and the analytics
        // are answered after it, and the shop is opened once those answers have been handled.
        options.platform.helperTypeName = "Pellfold.AndroidSDKHelper";
        options.platform.ads = ads;
        options.platform.store = store;
        options.platform.analytics = analytics;
        // Just enough for the offers in the analytics test: 50 gold for one, and 25 + 4 diamonds
        // for two others.
        GivenWallet(50, 29);
        GivenGifts({1001});
        Launch();
        store->listener.initialized();
        analytics->answerCheck(true);
        game->Wait(0.1);
        OpenShop();
    }

    void GiveUpWaiting()
    {
        // After 31 seconds the wait has run out without an answer, and the shop can be closed with
        // the purchase still open.
        game->Wait(31);
        Click("ShopForm/…/CloseBtn");
    }

    void Deliver(const std::string& transaction)
    {
        // Reports the latest charge as bought. Calling it again with the same transaction plays a
        // store that repeats itself.
        store->listener.purchased({store->charges.back(), transaction});
        game->Wait(0.1);
    }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    std::shared_ptr<ScriptedAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
};

TEST_F(PhoneShop, APackThatArrivesAfterTheShopHasClosedIsWrittenOutOnceBeforeItIsComplete)
{
    EXPECT_EQ(TextAt("Diamond/Pack2/PriceText"), "€1.50");
    Buy("Diamond/Pack2");
    // A cancelled purchase leaves a log entry and nothing in the wallet.
    store->listener.purchaseFailed("morvel_270_diamonds", "UserCancelled", "");
    ExpectLog([this] { game->Wait(0.1); });
    EXPECT_EQ(Player().Diamond, 29);

    Buy("Diamond/Pack2");
    GiveUpWaiting();
    std::string onDisk;
    // Reads the file at the moment the game tells the store that the purchase is complete, so it
    // shows what had been saved by then. UserData is JSON kept as a string inside JSON, which is
    // why it is parsed a second time.
    store->onComplete = [&] { onDisk = nlohmann::json::parse(ReadFile(folder.path / "settings.json"))["UserData"]; };
    Deliver("first");
    EXPECT_EQ(nlohmann::json::parse(onDisk)["Diamond"], 129);
    // The same transaction again must add nothing: 29 + 100 stays 129.
    Deliver("first");
    game->Wait(2);
    EXPECT_EQ(Player().Diamond, 129);
}

// A pack was bought and rewarded between the two files, and the store delivers it again, as it does until it hears
// that the purchase is complete. Whichever of the two files the start takes the wallet from, and whichever the list of
// purchases rewarded, the pack is in the wallet once: never twice, and never lost.
TEST_F(PhoneShop, APackThatTheStoreDeliversAgainAfterADamagedStartIsRewardedOnce)
{
    using namespace SaveFiles;
    Buy("Diamond/Pack2");
    Deliver("first");
    game->Quit();
    // This save holds the first pack and the next one holds both. Together they serve as the
    // backup and the file.
    const std::string before = folder.Read("settings.json");
    GivenNewPlayer(); // from here on, the files are all there is
    Launch();
    store->listener.initialized();
    OpenShop();
    Buy("Diamond/Pack2");
    Deliver("second");
    ASSERT_EQ(Player().Diamond, 229);
    game->Quit();
    const std::string after = folder.Read("settings.json");
    const std::string product = store->charges.back();

    // Each case names one value to damage in the file and another in the backup, so the start has
    // to take the wallet and the list of purchases from different saves. With the wallet damaged
    // in the file, it comes from the older save with 129 diamonds, while the newer list already
    // contains "second".
    const struct {
        const char* what;
        const char* fileDamaged;
        const char* backupDamaged;
        bool backupOfTheBuildBefore;
    } cases[] = {
        {"the list of purchases older than the wallet", RewardedPurchasesKey, GameSetting::UserDataKey, false},
        {"the same, beside a backup of the build before", RewardedPurchasesKey, GameSetting::UserDataKey, true},
        {"the wallet older than the list of purchases", GameSetting::UserDataKey, RewardedPurchasesKey, false},
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.what);
        // The running game has to be gone before its files are replaced, or it could write over
        // them.
        game.reset();
        folder.Write("settings.json", Damaged(after, in.fileDamaged));
        const std::string backup = Damaged(before, in.backupDamaged);
        folder.Write("settings.json.bak", in.backupOfTheBuildBefore ? OfTheBuildBefore(backup) : backup);
        ExpectLog([&] {
            Launch();
            store->listener.initialized();
            store->listener.purchased({product, "second"});
            game->Wait(0.1);
            OpenShop();
            // The test never delivers this purchase, so the wallet must stay at 229, which is 29
            // and two packs of 100.
            Buy("Diamond/Pack2");
            game->Wait(1);
        });
        EXPECT_EQ(Player().Diamond, 229);
        // A repair that paid the pack once more at each start would show up here.
        ExpectLog([&] { Relaunch(); });
        EXPECT_EQ(Player().Diamond, 229) << "and at the next start";
    }
}

// The table of the save lists every key that the game writes. Each key beside the records, which the game writes
// only when it has something to say, is written here: the settings, the owed rewards and the purchases.
TEST_F(PhoneShop, WritesOnlyTheKeysOfTheTableOfTheSave)
{
    Buy("Diamond/Pack2");
    Deliver("first");
    std::ignore = GameMain::Pending().Add({{static_cast<int>(RewardType::Gold), 5}});
    game->Quit();
    std::set<std::string> written, listed, besideTheRecords;
    for (const auto& [key, value] : SaveFiles::ValuesOf(folder.Read("settings.json")))
        written.insert(key);
    ForEachSavedKey([&](const RecordFacts& facts) { listed.insert(facts.key); });
    std::set<std::string> records;
    const Progress progress;
    ForEachRecord(progress, [&](const RecordFacts& facts, const auto&) { records.insert(facts.key); });
    // What is left is the table without the records: the keys that the steps above had to bring
    // into the file.
    std::ranges::copy_if(listed, std::inserter(besideTheRecords, besideTheRecords.end()),
                         [&](const std::string& key) { return !records.contains(key); });
    EXPECT_THAT(written, testing::IsSubsetOf(listed));
    // Erasing returns 1 only if the key was in the table. It has to go before the next check,
    // which wants the remaining keys in the file.
    EXPECT_EQ(besideTheRecords.erase(QualitySettingKey), 1u) << "read, and never written";
    EXPECT_THAT(besideTheRecords, testing::IsSubsetOf(written));
    // Holds the number of such keys fixed. A new one in the table makes this fail until it is
    // counted here as well.
    EXPECT_EQ(besideTheRecords.size(), SettingKeys.size() + 1);
}

TEST_F(PhoneShop, ALateGiftIsGrantedAndLeavesTheRotationEvenIfItWasReplacedMeanwhile)
{
    Buy("Gift/Offer");
    GiveUpWaiting();
    GameMain::ShopManager().AddGift(1002);
    Deliver("gift");
    EXPECT_EQ(Player().Diamond, 29 + 180);
    EXPECT_THAT(RewardBar(), ElementsAre(Chest, Chest));
    EXPECT_THAT(GiftsOnSale(), ElementsAre(1002));
    // A gift that is pushed out goes into BoughtGifts, as the test above with 1003 shows. The late
    // delivery must take 1001 out of it again, or it would come back into the rotation.
    EXPECT_THAT(GameSetting::CurShopData().BoughtGifts, IsEmpty());
}

TEST_F(PhoneShop, AnAdGrantsOnlyWhenWatchedAndOnlyOnceEvenAfterTheShopHasClosed)
{
    const std::string before = Holdings();
    Buy("Energy/ForAd");
    EXPECT_EQ(Holdings(), before) << "no ad was ready";

    auto ad = ads->FinishLoad();
    game->Wait(0.1);
    Buy("Energy/ForAd");
    // An ad that fails to show must grant nothing. It is used up all the same, so another is
    // loaded for the next try.
    ad->listener.failedToShow();
    game->Wait(0.1);
    EXPECT_EQ(Holdings(), before) << "the ad failed";

    ad = ads->FinishLoad();
    game->Wait(0.1);
    Buy("Energy/ForAd");
    Click("ShopForm/…/CloseBtn");
    // The reward is reported twice with the shop closed, yet the energy rises by 15 once and one
    // of the day's ads is used.
    ad->listener.rewarded();
    ad->listener.rewarded();
    game->Wait(2);
    EXPECT_EQ(Player().Energy, GameConstant::MaxEnergy + 15);
    EXPECT_EQ(GameMain::ShopManager().LeftAdsEnergy(), 4);
}

TEST_F(PhoneShop, ReportsWhatIsSpentAndRemindsOfFreeEnergy)
{
    // Drops what the start reported. Of the five purchases below, the first and the last cost
    // nothing, so three report spending and the last reports free energy.
    analytics->calls.clear();
    for (const char* card : {"Daily/Offer1", "Daily/Offer2", "Flash/Offer1", "Flash/Offer4", "Energy/ForFree"})
        Buy(card);
    EXPECT_THAT(analytics->calls,
                ElementsAre("spend_virtual_currency value=25 virtual_currency_name=diamonds item_name=2",
                            "spend_virtual_currency value=50 virtual_currency_name=golds item_name=3",
                            "spend_virtual_currency value=4 virtual_currency_name=diamonds item_name=6",
                            "free_energy day_time=1"));
    EXPECT_THAT(ReadFile(folder.path / "notifications.jsonl"), HasSubstr("Free energy gift is ready"));
}

} // namespace
} // namespace Lumbrook
