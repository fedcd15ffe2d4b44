// Items, their chains, and the rows that make them generators, chests and special boxes.
#include "assets/check/Check.h"
#include "assets/check/Review.h"
#include "framework/GameConstant.h"

namespace Assets {

using namespace Lumbrook;

namespace {

/// From this level a merge brings a bubble, which can't hold a chest, a prop or a special box.
constexpr int BubbleLevel = 7;

constexpr int FirstKnownItem = 1101, LastKnownItem = 1105;
constexpr int FirstActivityPrize = 70001, LastActivityPrize = 70004;

// A chain is a run of consecutive ids, one for each level, so an item's neighbours are found by
// adding or taking away 1.
void CheckChain(Review& review, const Sourced<DRItem>& item)
{
    // If the span were 100, id 1103 would need Level 3.
    review.Expect(item.Id >= GameConstant::FirstItemId && item.Level > 0 && item.Id % ChainSpan == item.Level,
                  item.where, "an item's id should be a multiple of {} plus its Level", ChainSpan);
    const auto* chain = review.ExpectRow<DRCatagory>(item.Category, item.where);
    // The null test has to come first, since the arguments of Expect read the chain's row.
    if (!chain
        || !review.Expect(item.Level <= chain->MaxLevel, item.where, "its chain ends at level {}", chain->MaxLevel))
        return;
    if (item.Level > 1)
        review.ExpectRow<DRItem>(item.Id - 1, item.where);
    // The top item is done here, because the checks below would demand a next item. A MergeId of 0
    // or less stands for no merge.
    if (item.Level == chain->MaxLevel) {
        review.Expect(item.MergeId <= 0, item.where, "the top of a chain should not merge");
        return;
    }
    // The complaint goes to the next item's row, as that is where the Category differs.
    if (const auto* next = review.ExpectRow<DRItem>(item.Id + 1, item.where))
        review.Expect(next->Category == item.Category, next->where, "its Category should be that of {}", item.Id);
    // Such items may leave out the merge, but a positive MergeId must still be the next id.
    const bool mayStandAlone = item.Type == ItemType::Special || item.Category == GameConstant::BridgeCategory;
    review.Expect(item.MergeId == item.Id + 1 || (mayStandAlone && item.MergeId <= 0), item.where,
                  "the chain is broken: MergeId should be {}", item.Id + 1);
}

// The type decides which other table must hold a row with the item's id. CheckItems tests the same
// links from the other side, so neither an item nor its row can stand alone.
void CheckType(Review& review, const Sourced<DRItem>& item)
{
    using enum ItemType;
    review.Expect(item.Type >= Normal && item.Type <= Special, item.where, "Type should be from 1 to 6");
    if (item.Type == ResBox)
        review.ExpectRow<DRResBox>(item.Id, item.where);
    if (item.Type == Chest)
        review.ExpectRow<DRChest>(item.Id, item.where);
    if (item.Type == Special)
        review.ExpectRow<DRSpecialBox>(item.Id, item.where);
    if (item.Type == Chest || item.Type == Prop || item.Type == Special)
        review.Expect(item.Level < BubbleLevel, item.where, "chests, props and special boxes stay below level {}",
                      BubbleLevel);
    if (item.Type == Reward) {
        // Category does double duty here: CheckChain looks it up as a chain, while a reward piece
        // also reads it as a currency.
        const auto pays = static_cast<RewardType>(item.Category);
        review.Expect((pays >= RewardType::Gold && pays <= RewardType::Energy) || pays == RewardType::InfiniteEnergy,
                      item.where, "a reward piece's Category should be the currency that it pays");
        review.Expect(item.RewardNum > 0, item.where, "a reward piece needs a RewardNum");
    }
}

// Reports at the place that names the item, not at the item's own row. The type is compared only
// if the row was found.
void ExpectItemOfType(Review& review, int id, ItemType type, std::string_view where)
{
    if (const auto* item = review.ExpectRow<DRItem>(id, where))
        review.Expect(item->Type == type, where, "item {} should be of Type {}", id, static_cast<int>(type));
}

// An empty list gets one complaint, worded with `what`. Otherwise each entry is tested for both
// its item and its count, so one entry can bring two complaints.
void ExpectItems(Review& review, const std::vector<ItemCount>& items, std::string_view what, std::string_view where)
{
    review.Expect(!items.empty(), where, "it has no {}", what);
    for (const auto [item, count] : items) {
        review.ExpectRow<DRItem>(item, where);
        review.Expect(count > 0, where, "the number for {} should be above 0", item);
    }
}

void CheckGenerator(Review& review, const Sourced<DRResBox>& box)
{
    ExpectItemOfType(review, box.Id, ItemType::ResBox, box.where);
    ExpectItems(review, box.Drops(), "drops", box.where);
    review.Expect(box.ResBoxType >= ResBoxType::Normal && box.ResBoxType <= ResBoxType::NoTimeCold, box.where,
                  "ResBoxType should be from 1 to 3");
    // A minimum of 5 with a limit of 3 is reported, as is a minimum of 0.
    review.Expect(box.MinDropNum > 0 && box.MinDropNum <= box.StorageLimit, box.where,
                  "MinDropNum should be from 1 to StorageLimit");
    // NoTimeCold is the one kind that may go without a recharge time.
    review.Expect(box.ResBoxType == ResBoxType::NoTimeCold || box.UnitDropTime > 0, box.where,
                  "a generator that recharges needs a UnitDropTime");
    // A value of 0 or less means that there is no surplus item.
    if (box.SurplusItemId > 0)
        review.ExpectRow<DRItem>(box.SurplusItemId, box.where);
}

void CheckChest(Review& review, const Sourced<DRChest>& chest)
{
    ExpectItemOfType(review, chest.Id, ItemType::Chest, chest.where);
    review.Expect(chest.BaseStorage > 0 && chest.BaseStorage <= chest.MaxStorage, chest.where,
                  "BaseStorage should be from 1 to MaxStorage");
    // An Error from Loot would otherwise end the whole item check. Caught here, it becomes a
    // problem of this chest, and the loop in CheckItems goes on to the next one.
    try {
        ExpectItems(review, chest.Loot(), "loot", chest.where);
    } catch (const Engine::Error& error) {
        review.problems.Add(chest.where, "{}", error.what());
    }
}

} // namespace

// Goes through the items first, then through the tables that refer to them, and last through the
// ids that are fixed in code.
void CheckItems(Review& review)
{
    for (const auto& item : review.Rows<DRItem>()) {
        review.ExpectText(item.Name, item.where);
        review.ExpectText(item.Instruction, item.where);
        // Bridge items have their pictures in the interface atlas, all others in the game atlas.
        review.ExpectSprite(item.Category == GameConstant::BridgeCategory ? review.art.ui : review.art.game, item.Image,
                            item.where);
        CheckChain(review, item);
        CheckType(review, item);
    }
    for (const auto& chain : review.Rows<DRCatagory>()) {
        review.ExpectText(chain.Name, chain.where);
        for (const int father : chain.FatherItems())
            review.ExpectRow<DRItem>(father, chain.where);
    }
    for (const auto& generator : review.Rows<DRResBox>())
        CheckGenerator(review, generator);
    for (const auto& chest : review.Rows<DRChest>())
        CheckChest(review, chest);
    for (const auto& box : review.Rows<DRSpecialBox>()) {
        ExpectItemOfType(review, box.Id, ItemType::Special, box.where);
        ExpectItems(review, box.Needs(), "needs", box.where);
        // ChangeId is looked up among the generators; the loop above has already tied each
        // generator to an item of Type ResBox.
        review.ExpectRow<DRResBox>(box.ChangeId, box.where);
    }

    review.ExpectRows<DRItem>(FirstKnownItem, LastKnownItem);
    review.ExpectRows<DRItem>(FirstActivityPrize, LastActivityPrize);
    // These ids come from constants, so there is no row to blame, and a complaint goes to the top
    // of the item table.
    for (const int item : {GameConstant::ExpDrop, GameConstant::BubbleFixDrop, GameConstant::BubbleBreakDrop})
        ExpectItemOfType(review, item, ItemType::Reward, review.Top<DRItem>());
}

} // namespace Assets
