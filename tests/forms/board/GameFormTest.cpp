/*
 * Plays the board screen through its buttons, taps and drags, and checks what the form offers,
 * charges and shows. A test sets the player's data, opens a board with chosen pieces, selects a
 * cell and compares the clickable buttons of the action bar with a list. Outcomes are then read
 * from the board and the saved user data. Several tests change the board between a button's
 * appearance and its effect, so that an action must recheck its piece.
 */
#include "forms/board/GameForm.h"

#include "board/views/TileTimedEntity.h"
#include "data/GameSetting.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "services/ScriptedServices.h"
#include "support/BoardTest.h"

#include <gmock/gmock.h>

namespace Lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class GameFormTest : public BoardTest {
protected:
    Names Offered(const Names& buttons) const
    {
        // The result keeps the order of the names passed in, so expected lists must follow that
        // order too.
        Names offered;
        for (const std::string& name : buttons)
            if (game->CanClick("GameForm/…/" + name))
                offered.push_back(name);
        return offered;
    }
    Names Actions() const
    {
        return Offered({"watchAdsBtn", "speedUpBtn", "sellItemBtn", "unlockItemBtn", "breakBubbleBtn", "openChestBtn"});
    }
    void Press(const std::string& button) { Click("GameForm/…/" + button); }
    void Select(BoardCell cell)
    {
        Tap(cell);
        game->Wait(0.1);
    }
    /// Taps a new shed until it has to recharge.
    void Drain(BoardCell shed)
    {
        // Three taps use up the stock of three that a shed has when full; the wait of over a
        // second lets the bar refresh.
        for (int tap = 0; tap < 3; ++tap)
            Tap(shed);
        game->Wait(1.1);
    }
    void OfferBubble(BoardCell cell, int item)
    {
        // The final true makes the tile a bubble around the item instead of a plain piece.
        GameMain::Board().ShowTile(TileAt(cell).Pos, TileAt(cell), item, true);
        game->Wait(0.6);
    }

    static int Diamonds() { return GameSetting::CurUserData().Diamond; }
    static int Gold() { return GameSetting::CurUserData().Gold; }
};

TEST_F(GameFormTest, FeaturesOpenWithTheLevel)
{
    const std::pair<int, Names> cases[] = {
        {2, {}},
        {3, {"InventoryBtn", "ShopBtn"}},
        {4, {"InventoryBtn", "ShopBtn", "TreasureBtn", "MainCard/…/CloseBtn"}},
        {6, {"InventoryBtn", "ShopBtn", "TreasureBtn", "MainCard/…/CloseBtn", "sellItemBtn"}},
        {7, {"InventoryBtn", "ShopBtn", "TreasureBtn", "MainCard/…/CloseBtn", "sellItemBtn", "RoleBtn"}},
    };
    // The lists grow with the level, so the last one names every feature of the table. The branch
    // button is added as one that must not be offered at any of these levels.
    Names all = std::end(cases)[-1].second;
    all.emplace_back("BranchStoryBtn");
    for (const auto& [level, features] : cases) {
        player.Level = level;
        // A selected shed gives the sell button something to act on, so that its absence below
        // level 6 is down to the level.
        Open({{0, 0, Shed}});
        Select({0, 0});
        game->Wait(1.1);
        EXPECT_EQ(Offered(all), features) << "level " << level;
    }
}

TEST_F(GameFormTest, RedDotsFollowTheirEventsAndUnknownOnesAreIgnored)
{
    player.Level = 4;
    Open({});
    const Node& dot = Game::UI().Find<GameForm>()->Root().Get("TreasureBtn/Tip");
    EXPECT_FALSE(dot.Active());
    // The Task tip goes first to show that it does not keep the Treasure tip after it from
    // reaching its dot.
    Fire<TipChangeEventArgs>(TipType::Task, true);
    Fire<TipChangeEventArgs>(TipType::Treasure, true);
    game->Wait(0.1);
    EXPECT_TRUE(dot.Active());
}

TEST_F(GameFormTest, TheBagTakesADraggedPieceAndOpensOnATap)
{
    Open({{0, 0, Stone}});
    const Node& bag = Game::UI().Find<GameForm>()->Root().Get("InventoryBtn");
    game->Swipe(Driver::PixelOfCell({0, 0}), Driver::PixelOf(bag));
    game->Wait(0.1);
    EXPECT_EQ(GameSetting::CurInventoryData().Items.size(), 1);
    // Letting go of a dragged piece over the bag stores it but must not count as a tap, so no
    // second form is open yet.
    EXPECT_THAT(Driver::Forms(), ElementsAre("GameForm"));
    Press("InventoryBtn");
    EXPECT_THAT(Driver::Forms(), ElementsAre("GameForm", "InventoryForm"));
}

TEST_F(GameFormTest, TheRewardBarPlacesItsOldestPieceAndGoesWhenEmpty)
{
    // The front of the list is the oldest piece. Stone is placed first, at the first free cell,
    // and Seed takes the next one.
    Given("CheckerNeedData", CheckerNeedData{.BottomItemIds = {Stone, Seed}});
    Open({});
    Press("MainTask/RewardView");
    EXPECT_EQ(ItemAt({0, 0}), Stone);
    Press("MainTask/RewardView");
    EXPECT_EQ(ItemAt({0, 1}), Seed);
    EXPECT_THAT(Offered({"RewardView"}), IsEmpty());
}

TEST_F(GameFormTest, TheBarOffersWhatSuitsThePiece)
{
    player.Level = 6;
    Open({{0, 0, Stone}, {0, 1, Shed, CheckerType::SpiderNet}, {0, 2, SlowChest}, {0, 3, Coins}, {0, 4, Well}});
    OfferBubble({0, 5}, Seed);
    // A bubble with this item is offered for an ad, while the one with a Seed is offered for
    // breaking.
    OfferBubble({0, 6}, GameConstant::BubbleFixDrop);
    const Names expected[] = {
        {"sellItemBtn"}, {"unlockItemBtn"}, {"openChestBtn"}, {}, {}, {"breakBubbleBtn"}, {"watchAdsBtn"},
    };
    // The column is also the index into the expected lists. Each piece is checked twice, since the
    // bar refreshes while the piece stays selected and must come to the same answer.
    for (int col = 0; col < std::ssize(expected); ++col) {
        Select({0, col});
        EXPECT_EQ(Actions(), expected[col]) << col;
        game->Wait(1.1);
        EXPECT_EQ(Actions(), expected[col]) << col << " after a refresh";
    }
}

TEST_F(GameFormTest, DiamondsFreeNetsAndBubblesOrElseTheShopOpens)
{
    // Three diamonds pay for exactly one net and one bubble. The second net then finds none left,
    // so the shop opens and the net stays on.
    player.Diamond = 3;
    Open({{0, 0, Seed, CheckerType::SpiderNet}, {0, 2, Stone, CheckerType::SpiderNet}});
    OfferBubble({4, 4}, Seed);
    Select({0, 0});
    Press("unlockItemBtn");
    Select({4, 4});
    Press("breakBubbleBtn");
    EXPECT_EQ(GameMain::Board().CountItem(Seed), 2);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_THAT(Actions(), IsEmpty());

    Select({0, 2});
    Press("unlockItemBtn");
    EXPECT_TRUE(IsOpen("ShopForm"));
    EXPECT_TRUE(TileAt({0, 2}).SpiderNet());
}

TEST_F(GameFormTest, ASpeedUpIsChargedOnlyWhileThereIsAWait)
{
    player.Level = 6;
    Open({{4, 3, Shed}});
    Drain({4, 3});
    EXPECT_THAT(Actions(), ElementsAre("watchAdsBtn", "speedUpBtn"));
    Press("speedUpBtn");
    // The price is not fixed here; the balance is kept so that the second round can show that
    // nothing more was taken.
    const int left = Diamonds();
    EXPECT_LT(left, player.Diamond);
    EXPECT_EQ(StockAt({4, 3}), 3);
    EXPECT_THAT(Actions(), ElementsAre("sellItemBtn"));

    Drain({4, 3});
    // This ends the wait behind the bar's back while its button is still showing. The press that
    // follows must notice that there is nothing left to speed up and take no diamonds.
    ViewAt<TileTimedEntity>({4, 3}).SpeedUp();
    Press("speedUpBtn");
    EXPECT_EQ(Diamonds(), left);
    EXPECT_EQ(StockAt({4, 3}), 3);

    Drain({4, 3});
    game->Away(180);
    game->Wait(2.1);
    EXPECT_THAT(Actions(), ElementsAre("sellItemBtn"));
}

TEST_F(GameFormTest, AnAdActsOnlyOnThePieceThatItWasWatchedFor)
{
    const auto ads = std::make_shared<ScriptedAds>();
    options.platform = {.helperTypeName = "Pellfold.AndroidSDKHelper",
                        .ads = ads,
                        .store = std::make_shared<ScriptedStore>(),
                        .review = std::make_shared<ScriptedReview>()};
    Open({{0, 0, SlowChest}, {0, 1, SlowChest}});
    // Opening starts the wait of both chests. The second one serves as a bystander whose wait must
    // not be cut by an ad watched for another piece.
    for (const int col : {0, 1}) {
        Select({0, col});
        Press("openChestBtn");
    }
    // Plays one ad from load to close. The selection moves to the second chest before the reward
    // arrives, so a reward given to whatever is selected at that moment would reach the wrong
    // piece.
    const auto watchAd = [&](BoardCell cell, const std::function<void()>& meanwhile) {
        const auto ad = ads->FinishLoad();
        Select(cell);
        Press("watchAdsBtn");
        meanwhile();
        Select({0, 1});
        ad->listener.rewarded();
        ad->listener.closed();
        game->Wait(0.1);
    };

    watchAd({0, 0}, [] {});
    EXPECT_EQ(ViewAt<TileTimedEntity>({0, 0}).CurColdTime(), 0);

    OfferBubble({4, 4}, GameConstant::BubbleFixDrop);
    // The bubble is replaced by another in the same cell while the ad plays. The reward belongs to
    // the one that is gone, so the new bubble must stay whole, and so must the wait of the second
    // chest.
    watchAd({4, 4}, [&] {
        GameMain::Board().RemoveTile(ViewAt({4, 4}), true);
        OfferBubble({4, 4}, Seed);
    });
    EXPECT_TRUE(ViewAt({4, 4}).Bubble());
    EXPECT_GT(ViewAt<TileTimedEntity>({0, 1}).CurColdTime(), 0);
}

TEST_F(GameFormTest, OnlyPlainItemsSellWithoutAQuestion)
{
    player.Level = 6;
    Open({{8, 0, Stone}, {8, 3, Shed}, {8, 6, Shed}});
    Select({8, 0});
    Press("sellItemBtn");
    // A plain stone sells at once for 3 gold, and the form drops its selection.
    EXPECT_EQ(Gold(), 3);
    EXPECT_TRUE(Shows("No item"));

    Select({8, 3});
    Press("sellItemBtn");
    Click("SellConfirmForm/…/CancelBtn");
    EXPECT_EQ(ItemAt({8, 3}), Shed);
    // Cancelling keeps the shed selected, so it can be sold again without another tap. Confirming
    // adds 3 gold, which makes 6.
    Press("sellItemBtn");
    Click("SellConfirmForm/…/ConfirmBtn");
    EXPECT_EQ(ItemAt({8, 3}), 0);
    EXPECT_EQ(Gold(), 6);

    // Another piece takes the cell while the question is open.
    Select({8, 6});
    Press("sellItemBtn");
    GameMain::Board().ChangeTile(ViewAt({8, 6}), Stone);
    Click("SellConfirmForm/…/ConfirmBtn");
    EXPECT_EQ(ItemAt({8, 6}), Stone);
    EXPECT_EQ(Gold(), 6);
}

TEST_F(GameFormTest, ASelectedSpecialBoxShowsWhatItHasBeenFed)
{
    Open({{0, 0, Well}, {0, 1, Seed}});
    Select({0, 0});
    EXPECT_TRUE(Shows("0/2"));
    Drag({0, 1}, {0, 0});
    // Selecting the box again shows the count after feeding, which has gone from 0 to 1 of 2.
    Select({0, 0});
    EXPECT_TRUE(Shows("1/2"));
    Press("Need2");
    EXPECT_TRUE(IsOpen("ItemChainForm"));
}

TEST_F(GameFormTest, EachLockedCellCostsTenDiamondsMoreThanTheLast)
{
    // The first cell costs 20 and leaves 35, the second costs 30 and leaves 5. The third would
    // cost 40, so the balance stays at 5, the unlock index at 2, and the shop opens.
    player.Diamond = 55;
    std::vector<Piece> lockedRow;
    for (int col = 0; col < GameConstant::MaxCol; ++col)
        lockedRow.push_back({8, col, 0, CheckerType::Locked});
    Open(lockedRow);
    for (const int left : {35, 5, 5}) {
        Select({8, 3});
        Click("UnLockForm/…/unLockBtn");
        EXPECT_EQ(Diamonds(), left);
    }
    EXPECT_EQ(GameMain::Board().GetUnlockIndex(), 2);
    EXPECT_TRUE(IsOpen("ShopForm"));
}

} // namespace
} // namespace Lumbrook
