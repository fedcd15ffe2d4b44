// What is for sale: the shelves, the gift packs and the bag's slots.
#include "assets/check/Check.h"
#include "assets/check/Review.h"
#include "assets/check/Supply.h"
#include "framework/GameConstant.h"

namespace Assets {

using namespace Lumbrook;

namespace {

constexpr int FlashShelfRows = 3;

// Takes the shelf as a number, because CheckShelves reaches the lower shelves by adding 1 to the
// upper one's number.
void ExpectShelf(Review& review, int shelf, int leastRows)
{
    review.Expect(std::ranges::count(review.Rows<DRShop>(), static_cast<ShopItemType>(shelf), &DRShop::ItemType)
                      >= leastRows,
                  review.Top<DRShop>(), "shelf {} needs at least {} rows", shelf, leastRows);
}

void CheckShelves(Review& review)
{
    using enum ShopItemType;
    for (const auto& [shelf, leastRows] : {std::pair{Daily, 2}, {Energy, 3}, {Diamond, 1}, {Gold, 1}})
        ExpectShelf(review, static_cast<int>(shelf), leastRows);

    // The main board's, the four branches' and the activity's. Each has its lower shelf next.
    for (const int upper : {31, 41, 51, 61, 71, 101}) {
        ExpectShelf(review, upper, FlashShelfRows);
        ExpectShelf(review, upper + 1, FlashShelfRows);
    }

    constexpr std::array EnergyPacks{ShopPriceType::Diamond, ShopPriceType::Free, ShopPriceType::Ads};
    // pack counts only the energy rows, in table order, and advances even when a row fails, so
    // that each row is compared with its own place. Energy rows after the third may have any price
    // type.
    for (size_t pack = 0; const auto& row : review.Rows<DRShop>())
        if (row.ItemType == Energy && pack < EnergyPacks.size())
            review.Expect(row.PriceType == EnergyPacks[pack++], row.where,
                          "the energy packs are for diamonds, free and for an ad, in that order");
}

bool IsUsefulOnAnyBoard(const Review& review, int id)
{
    // An id without an item row counts as paying out, which lets currencies through. A mistyped
    // item id passes here too, but ExpectReward reports it in CheckWares.
    const auto paysOut = [&](ItemCount piece) {
        const auto* item = review.Find<DRItem>(piece.x);
        return !item || item->Type == ItemType::Reward;
    };
    const auto* chest = review.Find<DRChest>(id);
    // A chest is judged by its loot alone: one piece that isn't a reward is enough to fail it,
    // whatever the chest's own type.
    return chest ? std::ranges::all_of(chest->Loot(), paysOut) : paysOut({id});
}

void CheckWares(Review& review)
{
    // Holds chain bases, so selling any level of a generator's family counts as selling the
    // family. Only the two NormalRefresh shelves fill it, and the loop must finish before the
    // generators are compared with it.
    std::set<int> soldOnMainBoard;
    for (const auto& row : review.Rows<DRShop>()) {
        review.ExpectReward({row.ItemId, row.ItemNum}, row.where);
        review.Expect(row.PriceType >= ShopPriceType::Free && row.PriceType <= ShopPriceType::Ads, row.where,
                      "PriceType should be from 0 to 4");
        // Free wares and those paid for with an ad may have a Price of 0.
        review.Expect(row.Price > 0 || row.PriceType == ShopPriceType::Free || row.PriceType == ShopPriceType::Ads,
                      row.where, "it needs a Price");
        if (row.ItemType == ShopItemType::Daily)
            review.Expect(IsUsefulOnAnyBoard(review, row.ItemId), row.where,
                          "a daily item lands on whichever board is open, so it should only pay rewards");
        if (row.ItemType == ShopItemType::NormalRefresh_Up || row.ItemType == ShopItemType::NormalRefresh_Down)
            soldOnMainBoard.insert(ChainBase(row.ItemId));
    }
    // The message names the first item of the family: for generator 1203 the base is 1200 and the
    // item shown is 1201.
    for (const int generator : Supply::AtLevel(review, Supply::AnyLevel).generators)
        review.Expect(soldOnMainBoard.contains(ChainBase(generator)), review.Top<DRShop>(),
                      "a player who sells the family of {} can't buy it back", ChainBase(generator) + 1);
}

} // namespace

void CheckShop(Review& review)
{
    // Only the gift ids matter here; the levels that trigger them are not checked.
    for (const auto& [level, gift] : GameConstant::LevelGift)
        review.ExpectRow<DRGift>(gift);
    for (const auto& gift : review.Rows<DRGift>()) {
        review.ExpectText(gift.Name, gift.where);
        review.ExpectSprite(review.art.ui, gift.Iamge, gift.where);
        review.Expect(gift.HaveHour > 0 && !gift.ProductId.empty(), gift.where,
                      "a gift needs a ProductId and a HaveHour");
        for (const ItemCount reward : gift.Rewards())
            review.ExpectReward(reward, gift.where);
    }
    // Prices begin with the first slot beyond those that the player starts with: with 6 such
    // slots, the rows must run from 7 without a gap.
    review.ExpectRunsFrom<DRInventoryPrice>({GameConstant::initInventoryNum + 1});
    CheckShelves(review);
    CheckWares(review);
}

} // namespace Assets
