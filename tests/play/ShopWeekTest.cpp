/*
 * Plays eight days in the shop through its buttons and texts, and holds stock, prices, balances
 * and gifts against what each purchase should have changed. One test sets up wallet and gifts,
 * then runs the same day eight times with a restart to the next morning between them. The steps of
 * a day share one player, so each takes its own reading of the balance before it buys. Their order
 * matters: the check that the day is used up passes only after the purchases before it.
 */
#include "framework/time/TimeUtility.h"
#include "support/ShopTest.h"

#include <set>

namespace Lumbrook {
namespace {

using testing::ElementsAre;

class ShopWeek : public ShopTest {
protected:
    void TakeTheDailyOffers()
    {
        const int diamonds = Player().Diamond;
        std::vector<int> bar = RewardBar();
        Buy("Daily/Offer1");
        EXPECT_TRUE(Shows("x3") && IsOpen("ItemAddForm"));
        Buy("Daily/Offer2");
        // What is bought joins the bar at its end, so the expected bar is the old one plus the new
        // pieces in the order of purchase.
        bar.insert(bar.end(), {Parcel, Parcel, Parcel, Chest});
        EXPECT_EQ(RewardBar(), bar);
        EXPECT_EQ(Player().Diamond, diamonds - 25);
    }

    void EmptyAFlashOffer()
    {
        std::set<int> rows;
        // The first three rows must lie in 3100 to 3199 and the rest in 3200 to 3299, since 3104 /
        // 100 is 31. Each starts with a stock of five, and a row drawn twice would leave fewer
        // than six in the set.
        for (int index = 0; const ItemCount offer : GameSetting::CurShopData().Items_storage) {
            EXPECT_EQ(offer.x / 100, index++ < 3 ? 31 : 32);
            EXPECT_EQ(offer.y, 5);
            rows.insert(offer.x);
        }
        EXPECT_EQ(rows.size(), 6u);
        selections.insert(rows);

        const int gold = Player().Gold;
        // The label is read before the purchase, so it runs 5, 4, 3, 2, 1 and the last purchase
        // empties the offer.
        for (int left = 5; left > 0; --left) {
            EXPECT_EQ(TextAt("Flash/Offer2/StorageCapacityTxt"), fmt::format("{} left", left));
            Buy("Flash/Offer2");
        }
        EXPECT_EQ(Player().Gold, gold - 5 * 50);
        EXPECT_EQ(RewardBar().back(), Flower);
    }

    void BuyEnergyAt(const std::vector<int>& prices)
    {
        // The record is copied anew for each price, so every purchase is measured against the one
        // just before it.
        for (const int price : prices) {
            const UserData before = Player();
            EXPECT_EQ(TextAt("ForDiamonds/PriceText"), std::to_string(price));
            Buy("Energy/ForDiamonds");
            EXPECT_EQ(Player().Diamond, before.Diamond - price);
            EXPECT_EQ(Player().Energy, before.Energy + 80);
        }
    }

    void TakeEnergy(const std::string& card, int energy)
    {
        const int before = Player().Energy;
        Buy(card);
        EXPECT_EQ(Player().Energy, before + energy) << card;
    }

    void ExpectTheDayUsedUp()
    {
        for (const char* card : {"Daily/Offer1", "Daily/Offer2", "Flash/Offer2", "Energy/ForFree", "Energy/ForAd"})
            ExpectSoldOut(card);
        // Energy for diamonds doesn't sell out with the rest: its price has climbed from 10 to 50
        // and stays there.
        EXPECT_EQ(TextAt("ForDiamonds/PriceText"), "50");
        EXPECT_FALSE(GameMain::ShopManager().HasTip());
    }

    void PlayADay()
    {
        EXPECT_TRUE(GameMain::ShopManager().HasTip());
        TakeTheDailyOffers();
        EmptyAFlashOffer();
        BuyEnergyAt({10, 20, 30});
        for (int ad = 0; ad < 5; ++ad)
            TakeEnergy("Energy/ForAd", 15);

        // The wait for the second free pack passes in the background, with the shop open.
        TakeEnergy("Energy/ForFree", 20);
        // Leaves 30 seconds of a two-hour wait. The short wait after it may or may not turn the
        // clock, hence 29 or 30.
        game->Away(2 * Hour - 30);
        game->Wait(0.1);
        EXPECT_THAT(TextAt("ForFree/PriceText"), testing::MatchesRegex("00:00:(29|30)"));
        ExpectRefused("ForFree");
        game->Away(30);
        game->Wait(0.1);
        EXPECT_EQ(TextAt("ForFree/PriceText"), "Free");
        TakeEnergy("Energy/ForFree", 20);

        // A restart resumes the wait for the third, but forgives its last minute.
        Relaunch(Hour);
        OpenShop();
        ExpectRefused("ForFree");
        // With the hour before, 2 * 3600 - 50 = 7150 of 7200 seconds are over, and the 50 left
        // fall within the forgiven minute.
        Relaunch(Hour - 50);
        OpenShop();
        TakeEnergy("Energy/ForFree", 20);

        BuyEnergyAt({40, 50, 50});
        // Longer than the wait between packs, so a free pack that is still refused is used up for
        // the day and not merely waiting.
        game->Away(3 * Hour);
        ExpectTheDayUsedUp();
    }

    // One set of rows for each day. Equal days fall together, so a size above one means that at
    // least two days differed.
    std::set<std::set<int>> selections;
};

TEST_F(ShopWeek, EightDaysOfLimitsPricesAndGifts)
{
    // 1001 and 1002 take turns; 1003 has no partner and rests for two days. 1002 is bought on the fifth day,
    // and that day's restart brings 1001 in its place.
    const std::vector<std::vector<int>> giftsByDay{{1001, 1003}, {1002}, {1002}, {1001, 1003},
                                                   {1002},       {},     {1003}, {1001}};
    // Eight days of energy and daily offers cost 8 * (200 + 25) = 1800 diamonds, and the flash
    // offers 8 * 250 = 2000 gold, so neither balance runs short of them.
    GivenWallet(10000, 10000);
    GivenGifts({1001, 1003}, {{1002, 1}});
    Launch();

    for (int day = 1; const std::vector<int>& gifts : giftsByDay) {
        SCOPED_TRACE(fmt::format("day {}", day));
        EXPECT_EQ(GiftsOnSale(), gifts);
        OpenShop();
        EXPECT_EQ(Shop().CurCategory(), gifts.empty() ? ShopType::Daily : ShopType::Gift);
        if (day == 5) {
            Buy("Gift/Offer");
            game->Wait(4);
            EXPECT_THAT(GiftsOnSale(), ElementsAre());
            EXPECT_FALSE(game->CanClick("ShopForm/…/GiftTab"));
        }
        PlayADay();

        // Midnight in the background restocks the open shop on the way back; the gifts take turns only at a start.
        if (day == 3) {
            game->Away(9 * Hour);
            Click("ShopForm/…/DailyTab");
            EXPECT_EQ(TextAt("Daily/Offer1/StorageCapacityTxt"), "1 left");
            EXPECT_EQ(TextAt("ForAd/StorageCapacityTxt"), "5 left");
            EXPECT_EQ(TextAt("ForDiamonds/PriceText"), "10");
            EXPECT_EQ(GiftsOnSale(), gifts);
        }
        // Counted from the start of the test and not from now, so the time that a day's waits took
        // doesn't add up. Day 1 ends 86700 seconds after the start, day 2 at 173400.
        const int64_t nextMorning = options.start.ToSeconds() + day * (SecondsPerDay + 300);
        Relaunch(nextMorning - TimeUtility::currentTimeSecs());
        ++day;
    }
    EXPECT_GT(selections.size(), 1u) << "the flash sale never changed";
}

} // namespace
} // namespace Lumbrook
