// Orders of every kind: that there is always a next one, and that the player can make what it asks for.
#include "assets/check/Check.h"
#include "assets/check/Review.h"
#include "assets/check/Supply.h"
#include "framework/GameConstant.h"

namespace Assets {

using namespace Lumbrook;

namespace {

/// How many levels above its row the day's last treasure order asks for.
constexpr int TreasureRaise = 3;

constexpr int FirstActivityOrder = 1001;
// Limits the sum for any two parts, not for one part alone.
constexpr int MaxActivityCash = 9;
// Dividing an order's id by this gives its branch: 203 / 100 is 2, whose board is branchBoards[1].
constexpr int BranchSpan = 100;

void ExpectNeeds(Review& review, const std::vector<ItemCount>& needs, const Supply& supply, std::string_view where)
{
    review.Expect(!needs.empty(), where, "the order asks for nothing");
    for (const auto [item, count] : needs) {
        review.Expect(count == 1, where, "an order asks for one of each item");
        // The supply is only consulted for an item that exists, so an unknown id yields one
        // problem instead of two.
        if (review.ExpectRow<DRItem>(item, where))
            review.Expect(supply.products.contains(item), where, "the player can't make {} when this is dealt", item);
    }
}

template <class Row>
void ExpectAscending(Review& review)
{
    // Equal Levels in a row are fine, since the bands rely on them. Only the first row that falls
    // below its predecessor is reported: in 5, 8, 8, 7 that is the 7.
    const auto& rows = review.Rows<Row>();
    if (const auto stray = std::ranges::is_sorted_until(rows, {}, &Row::Level); stray != rows.end())
        review.problems.Add(stray->where, "rows should ascend by Level");
}

void CheckMainOrders(Review& review)
{
    // Follows NextOrders from order 1 and collects every order it can reach. Lanes end in loops,
    // so an order's successors are queued only the first time it is met; without that test the
    // walk would never finish. An id without a row is skipped here and reported in the loop over
    // the rows below.
    std::set<int> dealt;
    for (std::vector open{1}; !open.empty();) {
        const auto* order = review.Find<DRTaskMain>(open.back());
        open.pop_back();
        if (order && dealt.insert(order->Id).second)
            std::ranges::copy(order->NextOrders(), std::back_inserter(open));
    }

    // With AnyLevel the rewards of all levels count, so this asks whether an item can be made at
    // some time, not at the moment when the order is dealt.
    const Supply supply = Supply::AtLevel(review, Supply::AnyLevel);
    for (const auto& order : review.Rows<DRTaskMain>()) {
        ExpectNeeds(review, order.Needs(), supply, order.where);
        review.Expect(dealt.contains(order.Id), order.where, "no order leads to this one");
        review.Expect(order.RewardStar > 0, order.where, "a main order should pay stars");
        review.Expect(!order.NextOrders().empty(), order.where, "orders run out here: a lane should end in a loop");
        for (const int next : order.NextOrders())
            review.ExpectRow<DRTaskMain>(next, order.where);
    }
}

/// Daily and treasure orders, whose Level is the top of the band of player levels that get them.
template <class Row>
void CheckBands(Review& review, int openingLevel, int raise)
{
    ExpectAscending<Row>(review);
    const auto& rows = review.Rows<Row>();
    // One more than the number of level rows: with 50 levels the last band must reach 51. This
    // takes the levels to be numbered from 1 without gaps, which CheckRewards checks.
    const int beyondLastLevel = static_cast<int>(review.Rows<DRLevel>().size()) + 1;
    review.Expect(!rows.empty() && rows.back().Level >= beyondLastLevel,
                  rows.empty() ? review.Top<Row>() : rows.back().where, "the last band should reach level {}",
                  beyondLastLevel);

    for (const auto& order : rows) {
        review.Expect(std::ranges::count(rows, order.Level, &Row::Level) > 1, order.where,
                      "a band needs two orders, since none is dealt twice running");
        // The band starts just above the highest Level below its own, or at the opening level if
        // there is none. With an opening level of 5 and bands of 8 and 12, the bottoms are 5 and
        // 9. The supply is taken there because a player at the bottom of the band has received the
        // fewest rewards.
        int bottom = openingLevel;
        for (const auto& lower : rows)
            if (lower.Level < order.Level)
                bottom = std::max(bottom, lower.Level + 1);
        // The raised items are appended to a copy while the loop reads a fresh Needs(), as growing
        // a vector during its own loop would invalidate the iterators. With a raise of 3, item
        // 1204 also brings in 1205, 1206 and 1207, and all four must exist and be within the
        // player's means.
        auto needs = order.Needs();
        for (const auto [item, count] : order.Needs())
            for (int step = 1; step <= raise; ++step)
                needs.push_back({item + step, count});
        ExpectNeeds(review, needs, Supply::AtLevel(review, bottom), order.where);
    }
}

void CheckBranchOrders(Review& review)
{
    review.ExpectRunsFrom<DRBranchTask>({101, 201, 301, 401});
    for (const auto& order : review.Rows<DRBranchTask>()) {
        review.ExpectText(order.Name, order.where);
        review.ExpectText(order.BranchStory, order.where);
        // The range test guards the array index. Orders outside the four branches have no board,
        // so their needs are not checked.
        if (const int branch = order.Id / BranchSpan; branch >= 1 && branch <= BranchCount)
            ExpectNeeds(review, order.Needs(), Supply::Of(review, review.branchBoards[branch - 1]), order.where);
    }
}

void CheckActivityOrders(Review& review)
{
    ExpectAscending<DRTaskActivity>(review);
    if (const auto* first = review.ExpectRow<DRTaskActivity>(FirstActivityOrder))
        review.Expect(first->Level == 0, first->where, "the first activity order should be of Level 0");

    const Supply supply = Supply::Of(review, review.activityBoard);
    int mostCash = 0;
    for (const auto& part : review.Rows<DRTaskActivity>()) {
        ExpectNeeds(review, {{part.Item, 1}}, supply, part.where);
        // mostCash is the largest CashNum among the rows before this one, so a single comparison
        // covers every pair. For 4, 5, 3 the sums are 4, 9 and 8, which all pass; a 6 after the 5
        // would make 11 and fail.
        review.Expect(part.CashNum > 0 && part.CashNum + mostCash <= MaxActivityCash, part.where,
                      "the CashNum of one part or two should sum to between 1 and {}", MaxActivityCash);
        // Raised only after the check, or a part would be added to itself.
        mostCash = std::max(mostCash, part.CashNum);
    }
}

} // namespace

void CheckOrders(Review& review)
{
    CheckMainOrders(review);
    // A raise of 0 leaves the needs as the row states them; treasure orders below are also tested
    // at their raised levels.
    CheckBands<DRTaskDaily>(review, GameConstant::RoleOpenLevel, 0);
    for (const auto& order : review.Rows<DRTaskDaily>())
        review.Expect(order.TimeLimite > 0, order.where, "a daily order needs a TimeLimite");
    CheckBands<DRTaskTreasure>(review, GameConstant::TreasureOpenLevel, TreasureRaise);
    CheckBranchOrders(review);
    CheckActivityOrders(review);
}

} // namespace Assets
