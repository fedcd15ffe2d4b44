// The tables that pay the player: levels, companions, event tracks, sign-in, the wheel and treasure.
#include "assets/check/Check.h"
#include "assets/check/Review.h"
#include "assets/check/Supply.h"
#include "framework/GameConstant.h"

#include <utility>

namespace Assets {

using namespace Lumbrook;

namespace {

constexpr int SignInDays = 7;
constexpr int WheelCells = 9;
// Tracks count from level 0, so each needs eleven rows, such as 100 to 110.
constexpr int LastTrackLevel = 10;
constexpr int DigChests = 5;
constexpr int TasksPerBundle = 10;

// The ranges of RewardTreasure start above these.
constexpr int TenTaskRows = 100;
// Area rewards have the ids 1001 to 10000; everything above is a dig spot.
constexpr int AreaRows = 1000;
constexpr int DigSpotRows = 10000;

// Works for any table whose rows have Rewards(). A row without rewards passes, so a table that
// needs some must ask for them itself, as CheckTreasure does.
template <class Row>
void ExpectRewardsOf(Review& review)
{
    for (const auto& row : review.Rows<Row>())
        for (const ItemCount reward : row.Rewards())
            review.ExpectReward(reward, row.where);
}

void CheckTracks(Review& review)
{
    for (const int track : {100, 200, 300, 400, 1000})
        review.ExpectRows<DRBranchLevel>(track, track + LastTrackLevel);

    // Gathers the chains that belong to the branch and activity boards. Whole chains are compared,
    // not single items: if 1203 can be made there, its base 1200 rules out every reward from 1200
    // to 1299.
    std::set<int> eventChains;
    const auto addChainsOf = [&](const BoardSource& board) {
        const Supply supply = Supply::Of(review, board);
        for (const auto& items : {supply.generators, supply.products})
            std::ranges::transform(items, std::inserter(eventChains, eventChains.end()), ChainBase);
    };
    std::ranges::for_each(review.branchBoards, addChainsOf);
    addChainsOf(review.activityBoard);

    for (const auto& step : review.Rows<DRBranchLevel>()) {
        review.Expect(step.Exp > 0, step.where, "Exp should be above 0");
        for (const ItemCount reward : {ItemCount{step.Reward, step.Reward_Num}, {step.Ticket, step.Ticket_Num}}) {
            review.ExpectReward(reward, step.where);
            review.Expect(!eventChains.contains(ChainBase(reward.x)), step.where,
                          "track rewards go to the main board, where {} is of no use", reward.x);
        }
    }
}

void CheckWheel(Review& review)
{
    review.ExpectRows<DRLottery>(0, WheelCells - 1);
    // Counts the cells of weight 1, of which there must be exactly one. A second one is reported
    // at its own row, and having none is reported after the loop against the table.
    int grandPrizes = 0;
    for (const auto& cell : review.Rows<DRLottery>()) {
        review.ExpectReward({cell.Reward, cell.Reward_Num}, cell.where);
        review.Expect(cell.Probability > 0, cell.where, "a wheel cell needs a weight");
        if (cell.Probability == 1)
            review.Expect(++grandPrizes == 1, cell.where, "only the grand prize has weight 1");
    }
    review.Expect(grandPrizes > 0, review.Top<DRLottery>(), "one cell, the grand prize, should have weight 1");
}

void CheckTreasure(Review& review)
{
    ExpectRewardsOf<DRRewardTreasure>(review);
    // One table holds four separate runs of ids, each of which must start at its first id and have
    // no gaps.
    review.ExpectRunsFrom<DRRewardTreasure>({1, TenTaskRows + 1, AreaRows + 1, DigSpotRows + 1});
    review.ExpectRows<DRRewardTreasure>(1, DigChests);

    // Every ten tasks bring a reward, and the last area reward is within reach.
    const int tasks = static_cast<int>(review.Rows<DRTask>().size());
    // Integer division drops an unfinished bundle: 57 tasks make 5 bundles, so row 105 must exist.
    // The rows 101 to 104 before it follow from the rule against gaps.
    review.ExpectRow<DRRewardTreasure>(TenTaskRows + tasks / TasksPerBundle);

    int tasksInAreas = 0;
    int digTier = 0;
    for (const auto& row : review.Rows<DRRewardTreasure>()) {
        review.Expect(!row.Rewards().empty(), row.where, "it holds no reward");
        // Rows 100 to 1000 are exempt, because the ten-task rewards don't use Probability here.
        if (row.Id < TenTaskRows || row.Id > AreaRows)
            review.Expect(row.Probability > 0, row.where, "Probability should be above 0");
        if (row.Id > DigSpotRows)
            review.Expect(std::exchange(digTier, row.Probability) <= row.Probability, row.where,
                          "dig spots should ascend by Probability");
        else if (row.Id > AreaRows) {
            review.ExpectSprite(review.art.ui, row.Image, row.where);
            // In an area row, Probability is the number of tasks that the area takes, hence the
            // sum. Areas of 20 and 30 need 50 tasks in all, which is allowed when there are
            // exactly 50.
            tasksInAreas += row.Probability;
        }
    }
    review.Expect(tasksInAreas <= tasks, review.Top<DRRewardTreasure>(),
                  "the area rewards need more than the {} tasks that there are", tasks);
}

} // namespace

void CheckRewards(Review& review)
{
    ExpectRewardsOf<DRLevel>(review);
    // CheckBands uses the number of level rows as the last level, which only holds while the ids
    // run from 1 without a gap.
    review.ExpectRunsFrom<DRLevel>({1});
    for (const auto& level : review.Rows<DRLevel>())
        review.Expect(level.Exp > 0, level.where, "Exp should be above 0");

    ExpectRewardsOf<DRRole>(review);
    review.ExpectRunsFrom<DRRole>({2000, 3000, 4000});
    for (const auto& star : review.Rows<DRRole>())
        review.Expect(star.Xp > 0, star.where, "Xp should be above 0");

    ExpectRewardsOf<DRSignIn>(review);
    review.ExpectRows<DRSignIn>(1, SignInDays);
    CheckTracks(review);
    CheckWheel(review);
    CheckTreasure(review);
}

} // namespace Assets
