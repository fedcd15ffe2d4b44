// A game with a small shop of known prices, and a player who can use it.
#pragma once

#include "data/RewardRows.h"
#include "engine/ui/Label.h"
#include "forms/shop/ShopForm.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "meta/shop/ShopManager.h"
#include "support/GameTest.h"

namespace Lumbrook {

// Replaces the tables of the shop and its gifts with short ones whose prices and stock a test can
// reckon with. A test sets the player's saved state with the Given methods, opens the shop, buys,
// and then reads the form and the saved data for the outcome. Refusals are checked by comparing a
// snapshot of the player's holdings from before and after the button's action.
class ShopTest : public GameTest {
protected:
    static constexpr int64_t Hour = 3600;
    static constexpr int Parcel = 2701, Chest = 2601, Flower = 1203, Tool = 1503, Shell = 4201;

    ShopTest()
    {
        using enum ShopPriceType;
        std::vector<DRShop> rows;
        const auto stock = [&](int shelf, int count, int item, int num, ShopPriceType type, int price) {
            // Counts the rows that earlier calls put on the shelf, before adding more, so that ids
            // run on within a shelf: shelf 2 gets 201 from the first call and 202 from the second.
            const int before = static_cast<int>(std::ranges::count(rows, ShopItemType{shelf}, &DRShop::ItemType));
            for (int row = 1; row <= count; ++row)
                rows.push_back({shelf * 100 + before + row, item, num, ShopItemType{shelf}, type, price});
        };
        stock(2, 1, Parcel, 3, Free, 0);
        stock(2, 1, Chest, 1, Diamond, 25);
        stock(6, 1, 4, 80, Diamond, 10);
        stock(6, 1, 4, 20, Free, 0);
        stock(6, 1, 4, 15, Ads, 0);
        stock(7, 6, 2, 100, Dollar, 199);
        stock(8, 6, 1, 1000, Dollar, 99);
        stock(31, 8, Flower, 1, Gold, 50);
        stock(32, 8, Tool, 1, Diamond, 4);
        for (const int shelf : {41, 42, 51, 52, 101, 102})
            stock(shelf, 4, Shell, 1, Gold, 10);
        GivenTable(rows);

        const auto gift = [](int id, const char* product, int type, int hours) {
            DRGift row;
            row.Id = id;
            row.ProductId = product;
            row.Type = type;
            row.HaveHour = hours;
            row.Iamge = "UI_Gift_1001";
            row.Name = row.Des = fmt::format("Gift.{}.Name", id);
            row.Reward1 = static_cast<int>(RewardType::Diamond);
            row.Reward1_Num = 180;
            row.Reward2 = Chest;
            row.Reward2_Num = 2;
            return row;
        };
        GivenTable<DRGift>({gift(1001, "morvel_currency_pack", 1, 20), gift(1002, "morvel_new_pack", 1, 44),
                            gift(1003, "morvel_small_res_pack", 2, 20)});
    }

    void GivenWallet(int gold, int diamonds)
    {
        // The level is the one at which the shop opens, and the fields not named here keep their
        // defaults.
        Given("UserData", UserData{.Gold = gold, .Diamond = diamonds, .Level = GameConstant::ShopOpenLevel});
    }

    /// Offers that run for ten more hours, and the queue behind them.
    void GivenGifts(const std::vector<int>& onSale, const std::vector<ItemCount>& queue = {})
    {
        ShopData shop;
        // The end is an absolute time, 36000 seconds after the start time in the options, so a
        // test that moves the start has to do so before this call.
        for (const int id : onSale)
            shop.SellingGifts.push_back({id, options.start.ToSeconds() + 10 * Hour});
        shop.BoughtGifts = queue;
        Given("ShopData", shop);
    }

    /// Past the gift that is offered at every start.
    void ReachTheMap()
    {
        game->Wait(0.5);
        if (IsOpen("GiftForm"))
            Click("GiftForm/…/CloseBtn");
    }

    void OpenShop()
    {
        ReachTheMap();
        Click("MainForm/…/ShopBtn");
        game->Wait(0.5);
    }
    /// `card` is a section and a card in it, such as "Flash/Offer1".
    void Buy(std::string card) { Click("ShopForm/…/" + card.insert(card.find('/'), "/…") + "/…/BuyBtn"); }

    // Dereferences what Find gives, so the form has to be open here and in the helpers built on
    // this.
    static ShopForm& Shop() { return *Game::UI().Find<ShopForm>(); }
    static std::string TextAt(std::string_view path) { return Shop().Root().Get<Label>(path).Text(); }
    static const UserData& Player() { return GameSetting::CurUserData(); }
    static const std::vector<int>& RewardBar() { return GameSetting::CurCheckerNeedData().BottomItemIds; }

    static std::vector<int> GiftsOnSale()
    {
        std::vector<int> ids;
        for (const ShopGift& gift : GameMain::ShopManager().CurGifts())
            ids.push_back(gift.Id());
        return ids;
    }

    /// All that a purchase could change.
    static std::string Holdings()
    {
        // A text rather than references, since those from GameSetting would show the later state
        // on both sides of a comparison.
        return fmt::format("{} gold, {} diamonds, {} energy, {} pieces, {}", Player().Gold, Player().Diamond,
                           Player().Energy, RewardBar().size(), ToJson(GameSetting::CurShopData()));
    }

    /// Calls the button's action directly, which a grey button would not.
    void ExpectRefused(const std::string& card)
    {
        const std::string before = Holdings();
        Shop().Root().Get<Button>(card + "/BuyBtn").onClick();
        // Leaves time for a purchase to go through, which the second snapshot would then show.
        game->Wait(0.1);
        EXPECT_EQ(Holdings(), before) << card;
    }

    void ExpectSoldOut(const std::string& card)
    {
        EXPECT_EQ(TextAt(card + "/StorageCapacityTxt"), "Sold out") << card;
        EXPECT_FALSE(Shop().Root().Get<Button>(card + "/BuyBtn").interactable) << card;
        // A grey button alone would not prove that a purchase is turned down, so the action behind
        // it is tried as well.
        ExpectRefused(card);
    }
};

} // namespace Lumbrook
