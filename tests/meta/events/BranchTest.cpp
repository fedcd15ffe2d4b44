/*
 * Plays the story branches from the chooser through orders, story book and reward track to the
 * time-out, and checks the saves, both boards, the wallet and the store. Choosing a branch starts
 * its three days and lays out its own board; each delivery gains a level, whose rewards are
 * claimed on the track or paid once the time is over. Tables, player and platform have to be set
 * before the Launch that uses them. Purchases run either without a platform store or against a
 * scripted one, whose answers the test gives by hand.
 */
#include "EventTest.h"
#include "data/TaskRows.h"
#include "meta/economy/GameManager.h"
#include "meta/events/BranchManager.h"
#include "meta/story/TaskManager.h"
#include "services/ScriptedServices.h"

namespace Lumbrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int Shell = 4202, Pearl = 4203, Conch = 4204, Potion = 4402;
constexpr int LilyPads = 30001, Fountain = 30002; // the bridges of the tasks 10001 and 10002
constexpr int Seedling = 1201;

class BranchTest : public EventTest {
protected:
    BranchTest()
    {
        // The hundreds of an order's id tell its branch: 101 to 103 belong to Mermaid, 201 and 202
        // to Sister.
        GivenTable<DRBranchTask>(
            {Order(101, Shell), Order(102, Pearl, Pearl), Order(103, Conch), Order(201, Potion), Order(202, Potion)});
        // Levels 1 to 3 of the Mermaid track give two seedlings and two bridges in place of the
        // usual rewards. The Sister track keeps the defaults, so tests that count gold and
        // diamonds can use it.
        GivenTrack(100, {{1, {Seedling, 2}}, {2, {LilyPads, 1}}, {3, {Fountain, 1}}});
        GivenTrack(200);
        // Twice what the first and third orders take, so a piece is left to show that just one was
        // used. The second order takes both pearls.
        GivenLayout("BranchCheckerBoard_Mermaid", {Shell, Shell, Pearl, Pearl, Conch, Conch});
        GivenLayout("BranchCheckerBoard_Sister", {Potion, Potion});
    }

    /// Each is worth a level. The need counts of 3 must not matter.
    static DRBranchTask Order(int id, int first, int second = 0)
    {
        // A second need of 0 means that there is none. The same item given twice asks for two
        // separate pieces.
        const std::string key = fmt::format("Branch.{}.", id);
        return {id, key + "Name", first, 3, second, 3, 0, 0, ExpPerLevel, key + "Story"};
    }

    static const BranchData& Saved() { return GameSetting::CurBranchData(); }
    static bool ShowsStory(int id) { return Shows(Localize(fmt::format("Branch.{}.Story", id))); }
    static bool IsBuilt(int task) { return GameMain::TaskManager().IsDone(task); }

    /// Android, with a store that is ready.
    std::shared_ptr<ScriptedStore> LaunchOnAPhone()
    {
        // Shared with the game, so that the test can answer as the store through the listener and
        // read what was charged and completed.
        const auto store = std::make_shared<ScriptedStore>();
        options.platform = {.helperTypeName = "Pellfold.AndroidSDKHelper",
                            .ads = std::make_shared<ScriptedAds>(),
                            .store = store,
                            .review = std::make_shared<ScriptedReview>()};
        Launch();
        store->listener.initialized();
        return store;
    }

    void TapEntry() { Click("MainForm/…/BranchGameBtn"); }
    void OpenTrack() { Click("GameForm/…/showRewardBtn"); }
    // Expects the chooser to open. After a time-out with rewards unclaimed, RewardForm comes first
    // and has to be closed or settled by a restart.
    void Enter(int branch)
    {
        TapEntry();
        Click(fmt::format("BranchEventForm/…/Branch{}/…/OpenBtn", branch));
        WaitForScene();
    }
    void Deliver()
    {
        // A delivery opens the story book, which has to be closed before the board can be used
        // again. A tap that delivers nothing would leave this waiting, so tests of a refused order
        // click the button themselves.
        Click("GameForm/…/DoneBtn");
        WaitUntil([] { return IsOpen("BranchStoryForm"); });
        game->Wait(0.5);
        CloseForm("BranchStoryForm");
    }
    // Three orders, so it ends at level 3 with both bridges still to be claimed.
    void PlayMermaidToTheEnd()
    {
        Enter(1);
        for (int order = 0; order < 3; ++order)
            Deliver();
    }
    std::vector<int> OpenRows() const
    {
        // A row counts only if its button can really be clicked, so locked branches and those held
        // back by a running one are left out.
        std::vector<int> rows;
        for (int row = 1; row <= 4; ++row)
            if (game->CanClick(fmt::format("BranchEventForm/…/Branch{}/…/OpenBtn", row)))
                rows.push_back(row);
        return rows;
    }
};

TEST_F(BranchTest, OneUnlockedBranchRunsAtATime)
{
    // The second branch opens at level 22, so this is the last level with only one.
    GivenPlayer(21);
    Launch();
    TapEntry();
    EXPECT_THAT(OpenRows(), ElementsAre(1));

    GivenPlayer(22);
    Launch();
    TapEntry();
    EXPECT_THAT(OpenRows(), ElementsAre(1, 2));
    CloseForm("BranchEventForm");

    Enter(2);
    Deliver();
    GoHome();
    TapEntry();
    EXPECT_THAT(OpenRows(), ElementsAre(2));
    EXPECT_TRUE(Shows("Start"));
    EXPECT_TRUE(Shows("0/10"));
}

TEST_F(BranchTest, RunsFromStartToTimeOutAcrossRestartsAndTheNextStartsFresh)
{
    Launch();
    EnterBoard();
    GoHome();
    const std::string mainBoard = MainBoard();

    Enter(1);
    EXPECT_NEAR(GameMain::BranchManager().BranchTime(), ThreeDays, 10);
    EXPECT_THAT(Shelves(GameSetting::CurShopData().Items_event), ElementsAre(41, 42));
    Deliver();
    EXPECT_EQ(Pieces(Shell), 1);
    OpenTrack();
    // One order was delivered, so levels 0 and 1 are reached. The repeated claim, the one for
    // level 2 and the one without the pass must all give nothing, which leaves a single FreeGold.
    ClaimFree(0);
    ClaimFree(0);
    ClaimFree(2);
    ClaimPass(0);
    EXPECT_TRUE(Shows("You need the Golden Pass"));
    EXPECT_EQ(Gold(), FreeGold);
    EXPECT_EQ(Diamonds(), 0);

    Relaunch(ThreeDays - 600);
    Enter(1);
    EXPECT_EQ(Saved().BranchTaskId, 102);
    EXPECT_EQ(Pieces(Shell), 1);
    EXPECT_EQ(MainBoard(), mainBoard);

    Relaunch(600);
    TapEntry();
    CloseForm("RewardForm");
    game->Wait(1);
    // Level 0 was claimed before, so the time-out pays only level 1. Its two seedlings go to the
    // main board's reward bar, as the branch's own board has ended.
    EXPECT_EQ(Gold(), FreeGold);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_THAT(GameSetting::CurCheckerNeedData().BottomItemIds, ElementsAre(Seedling, Seedling));

    Enter(2);
    EXPECT_EQ(Saved().BranchTaskId, 201);
    EXPECT_EQ(Saved().BranchLevel, 0);
    EXPECT_THAT(Saved().BranchRewards, IsEmpty());
    EXPECT_EQ(Pieces(Shell), 0);
    EXPECT_EQ(Pieces(Potion), 2);
    EXPECT_THAT(Shelves(GameSetting::CurShopData().Items_event), ElementsAre(51, 52));
}

TEST_F(BranchTest, ATrackOlderThanTheWalletPaysNoRewardAgain)
{
    // Level 2 with the pass bought puts both free and pass rewards at stake, while the branch
    // still has its three days to run.
    ExpectAnOlderTrackToPayNoRewardAgain(GameSetting::BranchDataKey,
                                         BranchData{.curBranchType = BranchType::Mermaid,
                                                    .BranchLevel = 2,
                                                    .BranchTaskId = 101,
                                                    .BranchTime = options.start.ToSeconds() + ThreeDays,
                                                    .BoughtTicket = 1},
                                         []() -> TimedEvent& { return GameMain::BranchManager(); });
}

TEST_F(BranchTest, ThePassPaysEachReachedLevelOnceAndEndsWithItsBranch)
{
    Launch();
    EnterBoard();
    GoHome();
    const std::string mainBoard = MainBoard();
    Enter(2);
    Deliver();
    OpenTrack();
    // The price shown when no platform store supplies one.
    EXPECT_TRUE(Shows("$4.99"));
    Click("BranchRewardForm/…/BuyBtn");
    WaitUntil([] { return Shows("Active") && !IsOpen("WaitForm"); });
    ClaimPass(1);
    // Claiming level 1 again and level 2, which isn't reached, must add nothing to the one
    // PassDiamonds.
    ClaimPass(1);
    ClaimPass(2);
    EXPECT_EQ(Diamonds(), PassDiamonds);

    Relaunch(ThreeDays);
    TapEntry();
    ASSERT_TRUE(IsOpen("RewardForm"));
    // Restarting with RewardForm open pays what was left: the pass reward of level 0 and the free
    // ones of levels 0 and 1. The second restart shows that it comes only once.
    Relaunch();
    Relaunch();
    EXPECT_EQ(Diamonds(), 2 * PassDiamonds);
    EXPECT_EQ(Gold(), 2 * FreeGold);

    Enter(2);
    EXPECT_FALSE(GameMain::BranchManager().HasTicket());
    EXPECT_THAT(Saved().BranchTickets, IsEmpty());
    EXPECT_EQ(Pieces(Potion), 2);
    EXPECT_EQ(MainBoard(), mainBoard);
}

TEST_F(BranchTest, EachStepIsHeard)
{
    Launch();
    // Deliver is split here into its tap and the closing of the book, so that each sound is tied
    // to its own action. The steps depend on their order.
    const std::vector<Step> steps{
        {"chooser", [&] { TapEntry(); }, {"UI_Click"}},
        {"close chooser", [&] { CloseForm("BranchEventForm"); }, {"UI_Close"}},
        {"start", [&] { Enter(1); }, {"UI_Click"}},
        {"deliver", [&] { Click("GameForm/…/DoneBtn"); }, {"UI_Click"}},
        {"close the book",
         [&] {
             WaitUntil([] { return IsOpen("BranchStoryForm"); });
             CloseForm("BranchStoryForm");
         },
         {"UI_Close"}},
        {"track", [&] { OpenTrack(); }, {"UI_Click"}},
        {"claim", [&] { ClaimFree(0); }, {"UI_GetReward"}},
        {"buy", [&] { Click("BranchRewardForm/…/BuyBtn"); }, {"UI_Click"}},
        {"close track",
         [&] {
             // The purchase begun by the step before puts up WaitForm, so it gets time to finish
             // before the track is closed.
             game->Wait(3);
             CloseForm("BranchRewardForm");
         },
         {"UI_Close"}},
        {"story book", [&] { Click("GameForm/…/BranchStoryBtn"); }, {"UI_Click"}},
        {"deliver in the book", [&] { Click("BranchStoryForm/…/DoneBtn"); }, {"UI_Click"}},
    };
    for (const auto& [name, action, sounds] : steps)
        EXPECT_THAT(SoundsOf(action), IsSupersetOf(sounds)) << name;
}

TEST_F(BranchTest, ReportsItsStartOnceAndEachLevel)
{
    const auto analytics = std::make_shared<ScriptedAnalytics>();
    options.platform.analytics = analytics;
    Launch();
    Enter(1);
    Deliver();
    Deliver();
    GoHome();
    Enter(1);

    std::vector<std::string> reports;
    // Other events are reported too. Only those of the branch are compared, and exactly, so a
    // second start report on entering again would fail.
    std::ranges::copy_if(analytics->calls, std::back_inserter(reports),
                         [](const std::string& call) { return call.find("fuben") != std::string::npos; });
    EXPECT_THAT(reports,
                ElementsAre("fuben_time", "earn_virtual_currency fuben_index=1 fuben_level=1",
                            "earn_virtual_currency fuben_index=1 fuben_level=2"));
}

TEST_F(BranchTest, ThePassHasTheStoresPriceAndACancelledPurchaseUnlocksNothing)
{
    const auto store = LaunchOnAPhone();
    Enter(1);
    OpenTrack();
    EXPECT_TRUE(Shows("€1.50"));
    Click("BranchRewardForm/…/BuyBtn");
    ASSERT_THAT(store->charges, ElementsAre("morvel_mermaid_pass"));
    // A failed purchase is logged, which has to be expected here.
    ExpectLog([&] {
        store->listener.purchaseFailed(store->charges.front(), "UserCancelled", "");
        game->Wait(1);
    });
    EXPECT_FALSE(GameMain::BranchManager().HasTicket());
    EXPECT_TRUE(game->CanClick("BranchRewardForm/…/BuyBtn"));
}

TEST_F(BranchTest, APassPaidForAfterTheOverlayGaveUpAndTheTrackClosedIsUnlockedOnceItIsOnDisk)
{
    const auto store = LaunchOnAPhone();
    Enter(1);
    OpenTrack();
    Click("BranchRewardForm/…/BuyBtn");
    // Long enough for the waiting overlay to give up, though the store has not answered yet.
    game->Wait(31);
    ASSERT_FALSE(IsOpen("WaitForm"));
    CloseForm("BranchRewardForm");
    game->Wait(1);

    // Runs as the game completes the purchase. By then the pass must be in the file, or a crash
    // right after would lose what was paid for. The quotes are escaped because the branch's data
    // is saved as a JSON string inside the JSON file.
    store->onComplete = [this] { EXPECT_THAT(folder.Read("settings.json"), HasSubstr(R"(\"BoughtTicket\":1)")); };
    store->listener.purchased({"morvel_mermaid_pass", "late"});
    // The same transaction again: it has to be completed once more, yet neither charged again nor
    // refused.
    store->listener.purchased({"morvel_mermaid_pass", "late"});
    game->Wait(1);
    EXPECT_TRUE(GameMain::BranchManager().HasTicket());
    EXPECT_THAT(store->completed, ElementsAre("late", "late"));
    EXPECT_THAT(store->charges, ElementsAre("morvel_mermaid_pass"));
}

TEST_F(BranchTest, AnOrderNeedsASeparatePieceForEachNeedAtTheMomentOfTheTap)
{
    Launch();
    Enter(1);
    Deliver();
    ASSERT_TRUE(CanDeliver());

    // The card looks at the board only twice a second, so its button is still lit.
    GameMain::Board().RemoveTile(Pearl);
    // Not Deliver, which would wait for a story book that must not open. The order needs two
    // pearls and one is left, so it stays current and the pearl stays on the board.
    game->Click("GameForm/…/DoneBtn");
    game->Wait(2);
    EXPECT_EQ(Saved().BranchTaskId, 102);
    EXPECT_EQ(Pieces(Pearl), 1);
    EXPECT_FALSE(CanDeliver());
}

TEST_F(BranchTest, AFinishedChainAsksForNothing)
{
    Launch();
    PlayMermaidToTheEnd();
    // After the third order this is no id of the order table, and a restart has to cope with it as
    // well.
    EXPECT_EQ(Saved().BranchTaskId, 4);
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Relaunch();
            Enter(1);
        }
        // The spare conch would still fit the last order, so it shows that a finished order no
        // longer marks or takes pieces.
        EXPECT_EQ(Pieces(Conch), 1);
        EXPECT_FALSE(GameMain::Board().IsGameTaskNeed(Conch));
        EXPECT_FALSE(CanDeliver());
        EXPECT_TRUE(Shows(Localize("Branch.AllDone")));
    }
}

TEST_F(BranchTest, TheStoryBookDeliversTooAndHoldsOnlyTheRunningBranch)
{
    Launch();
    Enter(1);
    Click("GameForm/…/BranchStoryBtn");
    // The running order's story stays hidden until it is delivered.
    EXPECT_FALSE(ShowsStory(101));
    // Two orders in a row without closing the book: it has to move on to 102 by itself.
    Click("BranchStoryForm/…/DoneBtn");
    Click("BranchStoryForm/…/DoneBtn");
    game->Wait(1);
    EXPECT_TRUE(ShowsStory(101) && ShowsStory(102));
    EXPECT_FALSE(ShowsStory(103));
    CloseForm("BranchStoryForm");
    EXPECT_TRUE(Shows(Localize("Branch.103.Name")));

    GoHome();
    game->Away(ThreeDays);
    TapEntry();
    CloseForm("RewardForm");
    // Two deliveries reached level 2, so the time-out also builds the LilyPads bridge, which takes
    // a while on the main scene.
    game->Wait(10);
    Enter(2);
    Deliver();
    Click("GameForm/…/BranchStoryBtn");
    EXPECT_TRUE(ShowsStory(201));
    EXPECT_FALSE(ShowsStory(101) || ShowsStory(102) || ShowsStory(202));
}

TEST_F(BranchTest, AClaimedBridgeLeadsHomeAndSurvivesACrashOnTheWay)
{
    Launch();
    PlayMermaidToTheEnd();
    OpenTrack();
    ClaimFree(2);
    // Claiming a bridge leaves the branch's board by itself, so the test only waits for the scene.
    WaitForScene();
    EXPECT_EQ(Driver::ProcedureName(), "ProcedureMain");
    EXPECT_TRUE(IsBuilt(10001));
    EXPECT_FALSE(IsBuilt(10002));

    game->Wait(10);
    Enter(1);
    OpenTrack();
    ClaimFree(3);
    // Killed before the way home is over. The claim is already recorded, so the bridge must be
    // built at the next start or it would be lost.
    CrashAndRelaunch();
    EXPECT_TRUE(IsBuilt(10002));
    EXPECT_THAT(Saved().BranchRewards, ElementsAre(2, 3));
    // A bridge is built, not handed out as a piece, so nothing may land on the reward bar.
    EXPECT_THAT(GameSetting::CurCheckerNeedData().BottomItemIds, IsEmpty());
}

TEST_F(BranchTest, BridgesLeftUnclaimedAreAllBuiltAtTheEnd)
{
    for (const bool quits : {false, true}) {
        Launch();
        PlayMermaidToTheEnd();
        Relaunch(ThreeDays);
        TapEntry();
        // Both ways out of RewardForm, a restart while it is open and closing it, must build the
        // two bridges, each once and in order.
        if (quits)
            Relaunch();
        else
            CloseForm("RewardForm");
        game->Wait(10);
        EXPECT_THAT(GameSetting::CurTaskData().DoneTasks, ElementsAre(10001, 10002)) << quits;
    }
}

} // namespace
} // namespace Lumbrook
