#include "engine/runtime/SaveMoment.h"
#include "engine/runtime/SettingStore.h"
#include "framework/Game.h"
#include "meta/shop/ShopManager.h"
#include "meta/story/TaskManager.h"
#include "support/EconomyTest.h"
#include "support/SaveFiles.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace Lumbrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int LilyPads = 30001, LilyPadsTask = 10001, FairTicket = 70001;

using OwedRewards = EconomyTest;

using namespace SaveFiles;

TEST_F(OwedRewards, ATicketPaysOnce)
{
    Launch();
    const RewardTicket first = GameMain::Pending().Add({{Gold, 5}, {Seed, 2}});
    const RewardTicket second = GameMain::Pending().Add({{Gold, 30}});
    GameMain::Pending().Pay(RewardTicket{});
    EXPECT_EQ(Player().Gold(), 0);

    GameMain::Pending().Pay(first, Vec3{0});
    GameMain::Pending().Pay(first);
    EXPECT_EQ(Player().Gold(), 5);
    GameMain::Pending().Pay(second);
    Relaunch();
    EXPECT_EQ(Player().Gold(), 35);
    EXPECT_THAT(RewardBar(), ElementsAre(Seed, Seed));
}

TEST_F(OwedRewards, WhatAKilledGameOwedIsPaidAtTheNextStartEachToItsPlace)
{
    Launch();
    std::ignore = GameMain::Pending().Add({{Gold, 500}, {Seed, 1}, {LilyPads, 1}});
    std::ignore = GameMain::Pending().Add({{FairTicket, 1}}, GameMode::Activity);
    game->Wait(5);

    for (int kill = 0; kill < 2; ++kill) {
        CrashAndRelaunch();
        EXPECT_GE(Player().Gold(), 500);
        EXPECT_LT(Player().Gold(), 1000);
        EXPECT_THAT(RewardBar(), ElementsAre(Seed));
        EXPECT_THAT(GameSetting::CurActivityCheckerNeedData().BottomItemIds, ElementsAre(FairTicket));
        EXPECT_THAT(GameSetting::CurTaskData().DoneTasks, ElementsAre(LilyPadsTask));
        game->Wait(5);
    }
}

TEST_F(OwedRewards, AWriteInTheMiddleOfPayingNeitherLosesNorRepeatsAnything)
{
    Launch();
    // The bridge's task writes the save file at once.
    GameMain::Pending().Pay(GameMain::Pending().Add({{Diamond, 1}, {LilyPads, 1}, {Diamond, 300}}));
    CrashAndRelaunch();
    EXPECT_EQ(Player().Diamond(), UserData{}.Diamond + 301);
}

// The last write paid 5,000 gold that the one before it still owed. Whatever of the two is damaged, and whichever build
// wrote them, the start pays it once, or loses at most that last write; it never pays it twice. Which file is newer is
// known from their names, whatever their checksums say.
TEST_F(OwedRewards, AStartFromDamagedFilesPaysEachRewardOnce)
{
    Launch();
    game->Quit();
    game.reset();
    const std::string played = folder.Read("settings.json");
    const auto wallet = [](int gold) { return ToJson(UserData{.Gold = gold}); };
    const std::string paid = Written(played, {{"UserData", wallet(5000)}, {"PendingRewards", "[]"}});
    const std::string owing =
        Written(played, {{"UserData", wallet(0)}, {"PendingRewards", R"([{"Rewards":[{"x":1,"y":5000}]}])"}});
    GivenNewPlayer(); // the files below are all there is

    const struct {
        const char* what;
        std::string file, backup;
        int gold;
        int goldBesideAnOlderBuildsBackup; ///< which can't be put together again from the file
    } cases[] = {
        {"the file lacks what is owed", Without(paid, "PendingRewards"), owing, 5000, 5000},
        {"the file's wallet is damaged after the payment", Damaged(paid, "UserData"), owing, 5000, 5000},
        {"the file put together again", Damaged(paid, "ShopData"), Damaged(owing, "UserData"), 5000, 5000},
        {"the backup put together again", Damaged(paid, "UserData"), Damaged(owing, "ShopData"), 5000, 0},
        {"a mix with the owed list older than the wallet", Damaged(paid, "PendingRewards"), Damaged(owing, "UserData"),
         5000, 5000},
        {"a mix with the wallet older than the owed list", Damaged(paid, "UserData"), Damaged(owing, "PendingRewards"),
         0, 0},
    };
    const struct {
        const char* what;
        std::string (*file)(const std::string&);
        bool olderBackup;
    } builds[] = {
        {"both of this build", &AsWritten, false},
        {"the file of the build before", &OfTheBuildBefore, false},
        {"the file's checksums cut short",
         [](const std::string& save) {
             const std::string list = ChecksumsOf(save).dump();
             return WithChecksums(save, list.substr(0, list.size() / 2));
         },
         false},
        {"both of the build before", &OfTheBuildBefore, true},
    };
    for (const auto& build : builds)
        for (const auto& in : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", build.what, in.what));
            GivenTwoFiles(build.file(in.file), build.olderBackup ? OfTheBuildBefore(in.backup) : in.backup);
            const int gold = build.olderBackup ? in.goldBesideAnOlderBuildsBackup : in.gold;
            ExpectLog([&] {
                game.emplace(options);
                WaitForScene();
                game->Wait(2);
                Game::Setting().Save();
            });
            EXPECT_EQ(Player().Gold(), gold);
            ExpectLog([&] {
                Relaunch();
                game->Wait(2);
                Game::Setting().Save(); // the write that keeps a damaged backup aside, and says so
            });
            EXPECT_EQ(Player().Gold(), gold) << "and nothing more at the next start";
            ExpectLog([&] { game.reset(); });
        }
}

// Each claim was made and paid between the two files. The newer file's record of it and the older file's wallet are
// damaged, so the record comes back from the older file, beside the newer wallet that holds the reward: the claim
// counts as made, whether the two are the file and the backup or, with the file missing, the backup and the earlier
// file.
TEST_F(OwedRewards, ADailyClaimOlderThanTheWalletIsNotMadeAgain)
{
    const auto shop = []() -> ShopManager& { return GameMain::ShopManager(); };
    const struct {
        const char* what;
        const char* record;
        const char* wallet; ///< where the reward went
        std::function<void()> claim;
        std::function<bool()> toBeHad;
        std::function<void()> before = [] {}; ///< in the run that writes the backup
    } claims[] = {
        {"the sign-in", "SignLotteryData", "UserData", [] { Daily().Sign(); }, [] { return Daily().GetSignState(); }},
        {"the wheel's free draw", "SignLotteryData", "CheckerNeedData", [] { Daily().Get(0, false); },
         [] { return Daily().LuckyFree(); }},
        {"the free energy", "ShopData", "UserData", [&] { shop().BuyEnergy(EnergyPack::Free); },
         [&] { return shop().LeftFreeEnergy() > 0; }},
        {"the free daily item", "ShopData", "CheckerNeedData", [&] { shop().BuyDailyItem(0); },
         [&] { return shop().DailyItems_state().at(0).y > 0; }},
        {"an ad at a dig spot of the map", "SignLotteryData", "UserData", [] { Daily().AddAdsNum(); },
         [] { return Daily().CanShowAds(); }},
        {"a treasure key", "SignLotteryData", "CheckerNeedData", [] { Daily().DigOneTreasure(0, 2601); },
         [] { return Daily().TreasureKeyNum() > 0; }, [] { Daily().AddTreasureKey(1); }},
    };
    for (const auto& in : claims)
        for (const bool ofTheBuildBefore : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", in.what, ofTheBuildBefore ? ", the file of the build before" : ""));
            GivenPlayer({});
            Given("CheckerNeedData", CheckerNeedData{}); // so that the backup holds both wallets
            Launch();
            in.before();
            ASSERT_TRUE(in.toBeHad());
            game->Quit();
            const std::string before = folder.Read("settings.json");
            GivenNewPlayer(); // from here on, the files are all there is
            Launch();
            in.claim();
            Player().Grant(std::string_view(in.wallet) == "UserData" ? ItemCount{Gold, 1000} : ItemCount{Seed, 1});
            game->Quit();
            const std::string after = folder.Read("settings.json");
            game.reset();

            const std::string file = Damaged(after, in.record);
            const std::string newer = ofTheBuildBefore ? OfTheBuildBefore(file) : file;
            const std::string older = Damaged(before, in.wallet);
            // The two as the file and the backup, or as the backup and the earlier file with the file missing.
            for (const bool fileMissing : {false, true}) {
                SCOPED_TRACE(fileMissing ? "the file missing" : "the file and the backup");
                GivenNewPlayer();
                for (const auto& entry : std::filesystem::directory_iterator(folder.path))
                    if (entry.path().filename().string().starts_with("settings.json"))
                        std::filesystem::remove(entry.path());
                folder.Write(fileMissing ? "settings.json.bak" : "settings.json", newer);
                folder.Write(fileMissing ? "settings.json.prev" : "settings.json.bak", older);
                ExpectLog([&] { Launch(); });
                if (std::string_view(in.wallet) == "UserData") {
                    EXPECT_EQ(Player().Gold(), 1000) << "the newer wallet";
                }
                EXPECT_FALSE(in.toBeHad());
                ExpectLog([&] { game.reset(); });
            }
        }
}

// The shop came back from the backup beside a newer wallet, but the file's checksums say that it is the very shop that
// the file was written with: it is no older than the wallet, and what it gives for nothing is still to be had.
TEST_F(OwedRewards, ARecordThatTheFileVouchesForCountsNothingAsHad)
{
    const auto shop = []() -> ShopManager& { return GameMain::ShopManager(); };
    GivenPlayer({});
    Launch();
    ASSERT_GT(shop().LeftFreeEnergy(), 0);
    game->Quit();
    const std::string before = folder.Read("settings.json");
    GivenNewPlayer(); // from here on, the files are all there is
    Launch();
    Player().Grant({Gold, 1000});
    GameMain::TaskManager().AddStar(1);
    game->Quit();
    const std::string after = folder.Read("settings.json");
    game.reset();
    ASSERT_EQ(ChecksumsOf(after)["ShopData"], ChecksumsOf(before)["ShopData"]);

    // The story changed since the backup, so the file can't be put together again, nor the backup from the file.
    GivenTwoFiles(Damaged(Damaged(after, "ShopData"), "TaskData"), Damaged(before, "UserData"));
    ExpectLog([&] { Launch(); });
    EXPECT_EQ(Player().Gold(), 1000);
    EXPECT_THAT(Game::Setting().Loaded().borrowed, testing::Contains("ShopData"));
    EXPECT_GT(shop().LeftFreeEnergy(), 0);
    ExpectLog([&] { game.reset(); });
}

TEST_F(OwedRewards, ALevelThatALeftoverBringsWaitsForItsOwnPopUp)
{
    GivenPlayer({.Level = 3});
    Given("PendingRewards", R"([{"Rewards": [{"x": 3, "y": 100}]}])");
    Launch();
    WaitUntil([] { return IsOpen("LevelUpForm"); });
    EXPECT_EQ(Player().Level(), 4);
    EXPECT_EQ(Player().Gold(), 0);
    Relaunch();
    EXPECT_EQ(Player().Level(), 4);
    EXPECT_EQ(Player().Gold(), 3);
}

TEST_F(OwedRewards, DamageCostsOnlyWhatCannotBePaid)
{
    Given("PendingRewards", R"([{"Board": 99, "Rewards": [{"x": 1, "y": -5}, {"x": 987654, "y": 1}, {"x": 77, "y": 1},
                                 {"x": 1, "y": 8}]}, {}])");
    Launch();
    EXPECT_EQ(Player().Gold(), 8);
    EXPECT_THAT(RewardBar(), IsEmpty());

    Given("PendingRewards", R"([{"Rewards": [{"x")");
    EXPECT_THAT(ExpectLog([&] { Launch(); }), HasSubstr("PendingRewards"));
    Relaunch(); // and says so only once
}

TEST_F(OwedRewards, NoCountIsPaidBeyondTheMostThatAnyRowGives)
{
    constexpr int MostSeeds = 40, MostDiamonds = 123'456;
    GivenRows<DRGift>({{.Id = 1999, .Reward1 = Seed, .Reward1_Num = MostSeeds}});
    GivenRows<DRShop>({{.Id = 999, .ItemId = Diamond, .ItemNum = MostDiamonds}});
    const struct {
        ItemCount owed;
        int seeds, diamonds;
    } cases[] = {
        {{Seed, MostSeeds}, MostSeeds, 0},
        {{Seed, 2'000'000'000}, MostSeeds, 0},
        {{Diamond, MostDiamonds + 1}, 0, MostDiamonds},
        {{Diamond, 7}, 0, 7},
    };
    for (const auto& [owed, seeds, diamonds] : cases) {
        Given("PendingRewards", fmt::format(R"([{{"Rewards": [{{"x": {}, "y": {}}}]}}])", owed.x, owed.y));
        Launch();
        EXPECT_EQ(std::ranges::count(RewardBar(), Seed), seeds) << owed.y;
        EXPECT_EQ(Player().Diamond() - UserData{}.Diamond, diamonds) << owed.y;
    }
}

TEST_F(OwedRewards, ALargeLegalSumComesOverFramesThatStayShort)
{
    constexpr int Tickets = 50, Pieces = 999;
#ifdef __SANITIZE_ADDRESS__
    constexpr double ShortFrame = 0.5; // under the sanitizers every frame is several times slower
#else
    constexpr double ShortFrame = 0.1; // a tenth of what a quit may wait
#endif
    GivenRows<DRGift>({{.Id = 1999, .Reward1 = Seed, .Reward1_Num = Pieces}});
    nlohmann::json owed;
    for (int ticket = 0; ticket < Tickets; ++ticket)
        owed.push_back({{"Rewards", {{{"x", Seed}, {"y", Pieces}}}}});
    folder.Write(
        "settings.json",
        nlohmann::json{{"GuideData", ToJson(GuideData{NoviceGuideStep::GuideAllDone})}, {"PendingRewards", owed.dump()}}
            .dump());
    double longest = 0;
    const auto timed = [&](auto&& step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    timed([&] { game.emplace(options); });
    int paying = 0; // the frames that paid something, not those that loaded
    for (int frame = 0; std::ssize(RewardBar()) < Tickets * Pieces && frame < 60 * 60; ++frame) {
        const auto before = std::ssize(RewardBar());
        timed([&] { game->Frame(); });
        paying += std::ssize(RewardBar()) > before;
    }
    EXPECT_LT(longest, ShortFrame);
    EXPECT_GT(paying, 2) << "it was spread";
    EXPECT_EQ(Driver::ProcedureName(), "ProcedureMain");

    game->Wait(1);
    Relaunch();
    EXPECT_EQ(std::ssize(RewardBar()), Tickets * Pieces) << "paid once";
    fmt::print("longest frame {:.1f} ms, {} paying frames\n", longest * 1000, paying);
}

} // namespace
} // namespace Lumbrook
