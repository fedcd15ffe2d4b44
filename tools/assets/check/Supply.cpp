/*
 * Works out what a board can yield again and again. Supply::Of merges the starting pieces through
 * MergeAll, keeps the generators that recharge, and follows their drops up the merge chains.
 * AtLevel feeds it the main board plus level rewards.
 */
#include "assets/check/Supply.h"

namespace Assets {

using namespace Lumbrook;

namespace {

/// Merges every pair, lowest first. Each item that appears on the way is in the result.
std::map<int, int> MergeAll(const Review& review, const std::vector<ItemCount>& pieces)
{
    std::map<int, int> counts;
    for (const auto [item, count] : pieces)
        counts[item] += count;
    // The map grows during this loop, which is allowed because inserting into a std::map keeps its
    // iterators valid. MergeId > id puts each result ahead of the loop, so it is merged in turn:
    // four of 1 make two of 2, then one of 3.
    for (const auto& [id, count] : counts)
        if (const auto* item = review.Find<DRItem>(id); item && item->MergeId > id && count > 1)
            counts[item->MergeId] += count / 2;
    return counts;
}

} // namespace

Supply Supply::Of(const Review& review, const BoardSource& board, std::vector<ItemCount> given)
{
    for (const auto& cell : board.Checkers)
        if (cell.CheckerType == CheckerType::NormalChecker || cell.CheckerType == CheckerType::SpiderNet)
            given.push_back({cell.ItemId, 1});

    Supply supply;
    for (const auto& [id, count] : MergeAll(review, given)) {
        const auto* generator = review.Find<DRResBox>(id);
        if (!generator || generator->ResBoxType == ResBoxType::NoTimeCold)
            continue;
        supply.generators.insert(id);
        for (const ItemCount drop : generator->Drops())
            for (const auto* item = review.Find<DRItem>(drop.x); item && supply.products.insert(item->Id).second;)
                item = review.Find<DRItem>(item->MergeId);
    }
    return supply;
}

Supply Supply::AtLevel(const Review& review, int level)
{
    std::vector<ItemCount> given;
    for (const auto& row : review.Rows<DRLevel>())
        if (row.Id < level)
            std::ranges::copy(row.Rewards(), std::back_inserter(given));
    return Of(review, review.mainBoard, given);
}

} // namespace Assets
