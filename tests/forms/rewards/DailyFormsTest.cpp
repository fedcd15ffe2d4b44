/*
 * Plays the sign-in gifts, the lucky wheel, the treasure dig and the map's ads through their
 * forms, and moves the clock to see what a new day resets. The helpers measure gold and diamonds
 * as differences around an action, so a test can go on from whatever came before. EightDays puts
 * the helpers in a chain, in which each day starts from the save that the day before left behind.
 * The other tests each take one edge: midnight, quitting, a late ad or a lack of means.
 */
#include "engine/scene/Stage.h"
#include "forms/home/MainForm.h"
#include "framework/Game.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/UIExtension.h"
#include "meta/map/entities/BoxTreasureEntity.h"
#include "services/ScriptedServices.h"
#include "support/EconomyTest.h"

namespace Lumbrook {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DailyForms : public EconomyTest {
protected:
    // A draw has to be paid before Draw and GoldFrom take their difference. The prize is still
    // missing 3.3 seconds after the click and is there a second later, which 4.6 covers.
    static constexpr double DrawSeconds = 4.6;

    // The paid draws of EightDays cost 435 diamonds in all, from 125 on the first day down to 5 on
    // the last, so 1000 see it through.
    DailyForms() { GivenPlayer({.Diamond = 1000, .Level = 6}); }

    void Open(std::string_view button)
    {
        Click(fmt::format("MainForm/…/{}", button));
        game->Wait(0.4);
    }

    /// Returns the diamonds that it cost.
    int Draw(std::string_view button)
    {
        const int before = Player().Diamond();
        Click(fmt::format("LuckyForm/…/{}BtnObj", button));
        game->Wait(DrawSeconds);
        return before - Player().Diamond();
    }

    void Dig(int spot) { Click(fmt::format("TreasureForm/…/Spot{}", spot)); }

    void Collect()
    {
        // The reward form ignores a close that comes too early, so the click waits a second.
        game->Wait(1);
        Click("TreasureRewardForm/…/CloseBtn");
    }

    static int GoldFrom(const std::function<void()>& play)
    {
        const int before = Player().Gold();
        play();
        return Player().Gold() - before;
    }

    // At midnight itself the remainder is 0 and the result is a whole Day, so Away never gets a
    // wait of zero from it.
    static int SecondsToMidnight() { return static_cast<int>(Day - TimeUtility::currentTimeSecs() % Day); }

    /// Plays on to the start of a second, and from there moves the clock to that many seconds before midnight.
    void BeforeMidnight(int seconds)
    {
        // Starting at the turn of a second gives the countdown its full first second. From the
        // middle of one, the number of texts seen would depend on chance.
        for (const int64_t now = TimeUtility::currentTimeSecs(); TimeUtility::currentTimeSecs() == now;)
            game->Frame();
        game->ShiftClock(SecondsToMidnight() - seconds);
    }

    /// Each countdown that the wheel shows while the seconds pass, in turn.
    std::vector<std::string> Countdown(double seconds)
    {
        std::vector<std::string> shown;
        // A second is 60 frames here, so 3.5 seconds are 210. A text is kept only when it differs
        // from the last one kept, which leaves one entry for each change.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game->Frame();
            for (std::string& text : Driver::Texts())
                if (text.starts_with("Resets in ") && (shown.empty() || shown.back() != text))
                    shown.push_back(std::move(text));
        }
        return shown;
    }
};

class EightDays : public DailyForms {
protected:
    void SignIn(int day)
    {
        // The seven gifts are used up by then, so on day 8 the button must be out of reach and
        // there is nothing more to play.
        if (day > 7) {
            EXPECT_FALSE(game->CanClick("MainForm/…/SignInBtn"));
            return;
        }
        Open("SignInBtn");
        // All seven buttons are tapped, not just today's. The sum of 1000 * day then shows that no
        // other gift was paid: on day 3 it is 3000.
        const auto tapEveryDay = [&] {
            for (int view = 1; view <= 7; ++view)
                Click(fmt::format("SignInForm/…/Day{}/SignBtn", view));
        };
        EXPECT_EQ(GoldFrom(tapEveryDay), 1000 * day);
        EXPECT_EQ(GoldFrom(tapEveryDay), 0);
        Click("SignInForm/…/CloseBtn");
        if (day < 7) {
            Open("SignInBtn");
            EXPECT_EQ(GoldFrom(tapEveryDay), 0) << "tomorrow's gift was given today";
            Click("SignInForm/…/CloseBtn");
        }
        EXPECT_EQ(Daily().GetSignNum(), day);
    }

    /// Ads, which mustn't move the price, take the place of the day's first few paid draws.
    void EmptyTheWheel(int ads, int grandDraw)
    {
        // The price rises with the paid draws alone. After three ads, five paid draws are left,
        // and they cost 5, 10, 10, 15 and 15.
        constexpr std::array Prices{5, 10, 10, 15, 15, 20, 20, 30};
        const auto drawAll = [&] {
            Open("LotteryBtn");
            EXPECT_EQ(Draw("Free"), 0);
            for (int ad = 0; ad < ads; ++ad)
                EXPECT_EQ(Draw("Ads"), 0);
            // The start in between shows that the used free draw and the watched ads are kept.
            Relaunch();
            Open("LotteryBtn");
            for (int paid = 0; paid < 8 - ads; ++paid)
                EXPECT_EQ(Draw("Diamond"), Prices[paid]);
        };
        // One free draw, the ads and the 8 - ads paid ones make nine. Cell n pays 1 << n, and 1 +
        // 2 + 4 and so on up to 256 is 511, a sum that nine draws reach only if no cell comes
        // twice.
        EXPECT_EQ(GoldFrom(drawAll), 511) << "each cell pays once";
        // Draws count from 1 and the list from 0, so a grandDraw of 3 looks at index 2.
        EXPECT_EQ(Daily().LuckyGots().at(grandDraw - 1), GrandCell);
        EXPECT_EQ(GameSetting::CurSignLotteryData().LuckyAdsNum, ads);
        EXPECT_FALSE(game->CanClick("LuckyForm/…/DiamondBtnObj") || game->CanClick("LuckyForm/…/AdsBtnObj"));
        Click("LuckyForm/…/CloseBtn");
    }

    void DigEverywhere()
    {
        // The day before ended with one shovel unused, so this fails if the change of day leaves
        // it in place.
        EXPECT_EQ(Daily().TreasureKeyNum(), 0) << "yesterday's spare shovel is gone";
        Daily().AddTreasureKey(6);
        Open("TreasureBtn");
        const auto digAll = [&] {
            for (int spot = 1; spot <= 5; ++spot) {
                Dig(spot);
                Collect();
                // The second dig at the same spot must neither pay nor cost a shovel.
                Dig(spot);
            }
        };
        // Chest n gives 10000 * n, and 1 + 2 + 3 + 4 + 5 is 15. Which spot hides which chest is
        // left open, so the list is compared without regard to order.
        EXPECT_EQ(GoldFrom(digAll), 150000);
        EXPECT_THAT(Daily().TreasureDig(), UnorderedElementsAre(1, 2, 3, 4, 5));
        EXPECT_EQ(Daily().TreasureKeyNum(), 1);
        Click("TreasureForm/…/CloseBtn");
    }

    // Returns the first dig spot among the map's nodes, or nullptr when there is none.
    static BoxTreasureEntity* DigSpot()
    {
        for (const auto& node : The<Stage>().Layer("Map").Children())
            if (auto* spot = dynamic_cast<BoxTreasureEntity*>(Game::Entity().EntityOf(*node)))
                return spot;
        return nullptr;
    }

    /// The map puts out its dig spots when it is entered.
    void WatchTheMapsAds()
    {
        // A used spot comes back only with the next start, hence the relaunch in each round. After
        // five ads the map must put out no spot.
        for (int ad = 0; ad < 5; ++ad) {
            ASSERT_EQ(GameSetting::CurSignLotteryData().RewardAdsNum, ad);
            Relaunch();
            ASSERT_TRUE(DigSpot());
            DigSpot()->DigTreasure();
            game->Wait(0.5);
            Click("RewardAdsForm/…/AdsBtn");
        }
        Relaunch();
        EXPECT_FALSE(DigSpot());
    }
};

TEST_F(EightDays, EveryLimitPriceAndResetHolds)
{
    // The draw of each day at which the grand cell comes up: the third on day 1, the eighth on day
    // 8.
    constexpr std::array GrandDraws{3, 4, 6, 2, 4, 5, 1, 8};
    Given("TaskData", TaskData{.DoneTasks = {1, 2, 3, 4, 5}, .DoingTasks = {}});
    Launch();
    // Day 8 lies past the last gift, while the wheel and the dig go on. Two days pass after day 4,
    // yet SignIn still expects the fifth gift next, so a missed day doesn't start the row again.
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        SignIn(day);
        // The ads go from 0 on day 1 to 7 on day 8, so each mix of ads and paid draws is played
        // once.
        EmptyTheWheel(day - 1, GrandDraws[day - 1]);
        DigEverywhere();
        WatchTheMapsAds();
        if (day == 7) {
            EXPECT_EQ(std::ranges::count(RewardBar(), Seed), 2) << "only the last day gives more than one reward";
        }

        // Midnight passes in the background or between runs, and once a whole day is missed.
        if (day % 2 == 1)
            game->Away(SecondsToMidnight() + 60);
        else
            Relaunch(day == 4 ? 2 * Day : Day);
    }
}

TEST_F(DailyForms, TheWheelRunsElevenStepsDuringWhichNothingElseWorks)
{
    Launch();
    Open("LotteryBtn");
    // Sounds from opening the form would spoil the count below.
    game->ear.heard.clear();
    Click("LuckyForm/…/FreeBtnObj");
    // These clicks fall into the spin. They must neither spend diamonds nor close the form, which
    // the unchanged 1000 and the later checks confirm.
    for (const char* button : {"DiamondBtnObj", "AdsBtnObj", "CloseBtn"})
        Click(fmt::format("LuckyForm/…/{}", button));
    game->Tap({270, 940});
    game->Wait(3.3);
    EXPECT_EQ(std::ranges::count(game->ear.heard, "UI_LuckySpin"), 11);
    EXPECT_TRUE(Heard("UI_LuckyReward"));
    EXPECT_EQ(Player().Gold(), 0);

    game->Wait(1);
    ASSERT_EQ(Daily().LuckyGots().size(), 1);
    EXPECT_EQ(Player().Gold(), 1 << Daily().LuckyGots()[0]);
    EXPECT_EQ(Player().Diamond(), 1000);
    // The same point that did nothing during the spin closes the form now that the draw is over.
    game->Tap({270, 940});
    EXPECT_FALSE(IsOpen("LuckyForm"));
}

TEST_F(DailyForms, TooFewDiamondsDrawNothingAndLeadToTheShop)
{
    // The first paid draw costs 5, so 4 diamonds are one too few. The free draw comes first, since
    // it would otherwise be the one cell in the list.
    GivenPlayer({.Diamond = 4, .Level = 5});
    Launch();
    Open("LotteryBtn");
    Draw("Free");
    EXPECT_EQ(Draw("Diamond"), 0);
    EXPECT_EQ(Daily().LuckyGots().size(), 1);
    EXPECT_TRUE(IsOpen("ShopForm"));
}

TEST_F(DailyForms, QuittingDuringADrawOrBeforeCollectingAChestLosesNothing)
{
    Launch();
    Open("LotteryBtn");
    Click("LuckyForm/…/FreeBtnObj");
    // The game quits in mid-spin. The cell must be on record by then, and the prize in the wallet
    // after the next start.
    Relaunch();
    const int prize = 1 << Daily().LuckyGots().at(0);
    EXPECT_EQ(Player().Gold(), prize);

    Daily().AddTreasureKey(1);
    Open("TreasureBtn");
    Dig(3);
    game->Wait(5);
    // The chest is open but not collected, so its gold isn't in the wallet yet.
    EXPECT_EQ(Player().Gold(), prize);
    CrashAndRelaunch();
    // The first start pays what was owed. The second shows that it isn't paid again.
    Relaunch();
    // Index 2 is spot 3. A 0 there means undug and would make the sum below true without any
    // prize, so it is ruled out first.
    EXPECT_GT(Daily().TreasureDig()[2], 0);
    EXPECT_EQ(Player().Gold(), prize + 10000 * Daily().TreasureDig()[2]);
}

TEST_F(DailyForms, AnAdThatEndsAfterTheWheelHasClosedStillDraws)
{
    const auto ads = std::make_shared<ScriptedAds>();
    options.platform.helperTypeName = "Pellfold.AndroidSDKHelper";
    options.platform.ads = ads;
    options.platform.store = std::make_shared<ScriptedStore>();
    Launch();
    // The ad must be loaded before the click. The test keeps it so that it can report the reward
    // itself, after the form has gone.
    const auto ad = ads->FinishLoad();
    Open("LotteryBtn");
    Click("LuckyForm/…/AdsBtnObj");
    Click("LuckyForm/…/CloseBtn");
    EXPECT_THAT(Daily().LuckyGots(), IsEmpty());

    ad->listener.rewarded();
    ad->listener.closed();
    game->Wait(1);
    EXPECT_EQ(Player().Gold(), 1 << Daily().LuckyGots().at(0));
    // The draw came from the ad, so the free one must still be there.
    EXPECT_TRUE(Daily().LuckyFree());
}

TEST_F(DailyForms, AnOpenWheelOrDigFollowsTheChangeOfDay)
{
    Launch();
    Open("LotteryBtn");
    Draw("Free");
    Draw("Diamond");
    // The wheel stays open while the day passes. The free draw is back, and the single entry
    // afterwards is the new one, with the two from yesterday gone.
    game->Away(Day);
    EXPECT_EQ(Draw("Free"), 0);
    EXPECT_EQ(Daily().LuckyGots().size(), 1);

    // Midnight in plain sight, in the middle of a draw: it is paid, but doesn't count against the new wheel.
    game->Away(SecondsToMidnight() - 2);
    // The draw takes longer than the two seconds left, so midnight falls into the spin. It costs 5
    // because it is the first paid draw of its day.
    EXPECT_GT(GoldFrom([&] { EXPECT_EQ(Draw("Diamond"), 5); }), 0);
    EXPECT_THAT(Daily().LuckyGots(), IsEmpty());
    EXPECT_TRUE(game->CanClick("LuckyForm/…/FreeBtnObj"));
    Click("LuckyForm/…/CloseBtn");

    Daily().AddTreasureKey(2);
    Open("TreasureBtn");
    Dig(1);
    Collect();
    game->Away(Day);
    EXPECT_TRUE(Shows("x0"));
    // Yesterday's spare shovel is gone, so digging must show the hint and leave the spots
    // untouched.
    Dig(1);
    EXPECT_TRUE(Shows("No shovels left! Deliver a treasure order to earn one."));
    EXPECT_THAT(Daily().TreasureDig(), Each(0));
}

TEST_F(DailyForms, TheWheelCountsDownThroughMidnightAndFromItsVeryFirstSecond)
{
    Launch();
    Open("LotteryBtn");
    BeforeMidnight(2);
    // The text shows one second less than is left: 00:00:01 with two seconds to go, and 23:59:59
    // at midnight itself.
    EXPECT_THAT(Countdown(3.5),
                ElementsAre("Resets in 00:00:01", "Resets in 00:00:00", "Resets in 23:59:59", "Resets in 23:59:58"));
    Click("LuckyForm/…/CloseBtn");

    BeforeMidnight(0);
    Open("LotteryBtn");
    EXPECT_THAT(Countdown(1), ElementsAre("Resets in 23:59:59", "Resets in 23:59:58"));
}

TEST_F(DailyForms, MidnightInPlayStartsTheNewDayAsAStartWould)
{
    const auto marked = [](const char* button) {
        return Game::UI().Find<MainForm>()->Root().Get(fmt::format("{}/Tip", button)).Active();
    };
    Launch();
    Open("SignInBtn");
    Click("SignInForm/…/Day1/SignBtn");
    Click("SignInForm/…/CloseBtn");
    Open("LotteryBtn");
    Draw("Free");
    Click("LuckyForm/…/CloseBtn");
    // Two shovels and one dig leave a shovel over, which keeps the mark on the treasure button
    // until midnight.
    Daily().AddTreasureKey(2);
    Open("TreasureBtn");
    Dig(1);
    Collect();
    Click("TreasureForm/…/CloseBtn");
    ASSERT_FALSE(marked("SignInBtn"));
    ASSERT_TRUE(marked("TreasureBtn"));

    // Nothing is open, and the game neither starts nor comes back.
    game->ShiftClock(SecondsToMidnight() - 1);
    // One second is left and two are played, so the day changes during ordinary frames.
    game->Wait(2);
    EXPECT_TRUE(marked("SignInBtn"));
    EXPECT_FALSE(marked("TreasureBtn")) << "yesterday's shovel is still shown";

    Open("LotteryBtn");
    EXPECT_THAT(Daily().LuckyGots(), IsEmpty());
    EXPECT_EQ(Draw("Free"), 0);
    Click("LuckyForm/…/CloseBtn");
    Open("TreasureBtn");
    EXPECT_TRUE(Shows("x0"));
    EXPECT_THAT(Daily().TreasureDig(), Each(0));
}

TEST_F(DailyForms, ChestsWithoutWeightAreNeverFoundAndCostNoShovel)
{
    // The rows keep their default values apart from the id. Only chest 4 is filled in, with three
    // of Seed as its reward, so it is the one that can be found.
    std::vector<DRRewardTreasure> chests(5);
    for (int id = 1; id <= 5; ++id)
        chests[id - 1].Id = id;
    chests[3] = {4, "", "", Seed, 3, 0, 0, 0, 0, 1};
    GivenRows(chests);
    Launch();
    Daily().AddTreasureKey(2);
    Open("TreasureBtn");
    Dig(2);
    Click("TreasureRewardForm/…/CloseBtn"); // too early
    EXPECT_THAT(RewardBar(), IsEmpty());
    Collect();
    EXPECT_THAT(RewardBar(), ElementsAre(Seed, Seed, Seed));

    // With chest 4 found, no other can come up. The spot stays at 0 and the second shovel is kept.
    Dig(1);
    EXPECT_THAT(Daily().TreasureDig(), ElementsAre(0, 4, 0, 0, 0));
    EXPECT_EQ(Daily().TreasureKeyNum(), 1);
}

TEST_F(DailyForms, TheShovelIsAdmiredForASecondAndThenFliesOff)
{
    Launch();
    EnterBoard();
    // The second showing must hold the form open just as long, so nothing of the first may carry
    // over.
    for (int showing = 0; showing < 2; ++showing) {
        UIExtension::OpenUIForm(UIFormId::GetShovelForm);
        game->Wait(0.5);
        Click("GetShovelForm/…/CloseBtn");
        game->Wait(2);
        // This click is accepted, but the form stays up while the shovel flies and is gone a
        // second later.
        Click("GetShovelForm/…/CloseBtn");
        EXPECT_TRUE(IsOpen("GetShovelForm"));
        game->Wait(1);
        EXPECT_FALSE(IsOpen("GetShovelForm"));
    }
}

TEST_F(DailyForms, TheTopBarLeadsToTheShopAndTheLevelWithoutPayingIt)
{
    Launch();
    for (const char* button : {"EnergyBtn", "GoldBtn", "DiamondBtn"}) {
        Open(button);
        Click("ShopForm/…/CloseBtn");
    }
    Open("levelUpBtn");
    Click("LevelUpForm/…/CloseBtn");
    // Looking at the level form must not grant its reward, neither at once nor at the next start.
    Relaunch();
    EXPECT_EQ(Player().Gold(), 0);
}

} // namespace
} // namespace Lumbrook
