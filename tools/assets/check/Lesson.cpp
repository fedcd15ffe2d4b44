// The opening lesson points at fixed cells, so it is played through here on the main layout.
#include "assets/check/Check.h"
#include "assets/check/Review.h"
#include "framework/GameConstant.h"

#include <deque>

namespace Assets {

using namespace Lumbrook;

namespace {

constexpr int MaxGeneratorLevel = 4;
constexpr int LeastDrops = 3;
constexpr int OrdersToLevelTwo = 4;

// Cells are numbered row by row: with 7 columns, (4,3) would be 4 * 7 + 3 = 31.
struct Spot {
    int row, col;

    size_t Index() const { return row * GameConstant::MaxCol + col; }
};

/// Each step throws if the player couldn't take it as shown, since the later ones would then make no sense.
class Rehearsal {
public:
    // The cells are a copy, so playing leaves the layout as it was. The review and the order are
    // only referred to and must outlive this object.
    Rehearsal(const Review& review, const DRTaskMain& order)
        : review(review), order(order), cells(review.mainBoard.Checkers)
    {
    }

    void Play()
    {
        // These are the targets of the first three merges, checked before any of them changes the
        // board.
        for (const Spot spot : {Spot{4, 3}, {4, 4}, {5, 4}})
            Require(At(spot).CheckerType == CheckerType::SpiderNet, spot, "to be under a net");
        // Each merge moves the piece that the one before it made, so the order matters. What ends
        // up at (5,4) must be the generator.
        Merge({4, 2}, {4, 3});
        Merge({4, 3}, {4, 4});
        Merge({4, 4}, {5, 4});

        // A drop takes the nearest empty cell.
        for (const Spot spot : {Spot{5, 2}, {5, 3}, {5, 5}, {6, 3}, {6, 4}})
            Require(At(spot) != CheckerObjectAttr{}, spot, "to be filled");
        // The merges have emptied these two cells, and the check above makes sure that the cells
        // around the generator offer no other place, so both drops land here.
        At({4, 4}).ItemId = At({4, 3}).ItemId = OnlyDropOf({5, 4});

        // The two drops become one piece, which then joins its match at (3,3).
        Merge({4, 3}, {4, 4});
        Merge({4, 4}, {3, 3});
        Require(OrderIsReady(), {3, 3}, "to become what order 1 asks for");
    }

private:
    CheckerObjectAttr& At(Spot spot) { return cells[spot.Index()]; }

    void Require(bool holds, Spot spot, std::string_view what) const
    {
        if (!holds)
            throw Engine::Error("{}: the opening lesson needs ({},{}) {}", review.mainBoard.Where(spot.Index()),
                                spot.row, spot.col, what);
    }

    // Whole cells are compared with a plain piece, so an item that is still covered doesn't count.
    bool OrderIsReady() const
    {
        return std::ranges::all_of(
            order.Needs(), [&](ItemCount need) { return std::ranges::count(cells, CheckerObjectAttr{need.x}) > 0; });
    }

    void Merge(Spot from, Spot to)
    {
        // Tested before the merge, so the last merge may complete the order, but no earlier one.
        Require(!OrderIsReady(), from, "to be merged before order 1 can be delivered");
        const auto* item = review.Find<DRItem>(At(from).ItemId);
        Require(item && item->MergeId > 0 && At(from).CheckerType == CheckerType::NormalChecker, from,
                "to be a free piece that merges");
        // The moved piece must be gone before the scan, or it would count as another match for
        // itself.
        At(from) = {};
        for (int row = 0; row < GameConstant::MaxRow; ++row)
            for (int col = 0; col < GameConstant::MaxCol; ++col) {
                const Spot spot{row, col};
                // A piece under a net can be merged into, but one in a paper box can't. The scan
                // wants a match at `to` and nowhere else, so that the player has just one choice.
                const bool matches = At(spot).ItemId == item->Id && At(spot).CheckerType != CheckerType::PaperBox;
                if (spot.Index() == to.Index())
                    Require(matches, spot, fmt::format("to hold {}", item->Id));
                else
                    Require(!matches, spot, fmt::format("not to offer {} another merge", item->Id));
            }

        // The new piece is free of any net, and boxes on its four sides open into nets, which the
        // next scan then sees. Neighbours aren't tested against the edge: the targets in Play keep
        // them within rows 2 to 6 and columns 2 to 5, and a new target must stay inside too.
        At(to) = {item->MergeId};
        for (const Spot beside :
             {Spot{to.row - 1, to.col}, {to.row + 1, to.col}, {to.row, to.col - 1}, {to.row, to.col + 1}})
            if (At(beside).CheckerType == CheckerType::PaperBox)
                At(beside).CheckerType = CheckerType::SpiderNet;
    }

    int OnlyDropOf(Spot spot)
    {
        const auto* box = review.Find<DRResBox>(At(spot).ItemId);
        Require(box, spot, "to become a generator");
        // The remainder is the generator's level, as CheckChain demands. With a single possible
        // drop, the outcome isn't left to chance.
        if (box->ResBoxType != ResBoxType::Normal || box->Id % ChainSpan > MaxGeneratorLevel
            || box->MinDropNum < LeastDrops || box->Drops().size() != 1)
            throw Engine::Error("{}: the opening lesson's generator should be of kind 1 and at most level {}, "
                                "with at least {} drops of a single item",
                                box->where, MaxGeneratorLevel, LeastDrops);
        return box->Drops().front().x;
    }

    const Review& review;
    const DRTaskMain& order;
    std::vector<CheckerObjectAttr> cells;
};

/// The experience from the story's first tasks, once the stars of that many orders are spent on them.
int ExperienceAfter(const Review& review, int orders)
{
    int stars = 0;
    // The queue holds the open orders, oldest first. Each turn delivers the front one and adds
    // those that it opens at the back; a number without a row still uses up a turn.
    for (std::deque open{1}; orders > 0 && !open.empty(); --orders, open.pop_front())
        if (const auto* order = review.Find<DRTaskMain>(open.front())) {
            stars += order->RewardStar;
            std::ranges::copy(order->NextOrders(), std::back_inserter(open));
        }
    int experience = 0;
    // With 3 stars and tasks that cost 1, 1 and 2, the first two are done and 1 star is left.
    // Since each cost is above 0, the stars shrink at every step, so even a ring of tasks comes to
    // an end.
    for (auto* task = review.Find<DRTask>(1); task && task->NeedStar > 0 && task->NeedStar <= stars;
         task = review.Find<DRTask>(task->NextTask1)) {
        stars -= task->NeedStar;
        experience += task->RewardXp;
    }
    return experience;
}

} // namespace

void CheckLesson(Review& review)
{
    const auto* order = review.ExpectRow<DRTaskMain>(1);
    const auto* task = review.ExpectRow<DRTask>(1);
    const auto* level = review.ExpectRow<DRLevel>(1);
    // The rehearsal indexes fixed cells, so it can't run without a layout.
    if (!order || !task || !level || review.mainBoard.Checkers.empty())
        return;

    review.Expect(order->RewardStar >= task->NeedStar, task->where, "order 1 should pay for task 1");
    // If three orders bring 20 experience and four bring 30, the level may ask for 21 to 30.
    review.Expect(ExperienceAfter(review, OrdersToLevelTwo - 1) < level->Exp
                      && level->Exp <= ExperienceAfter(review, OrdersToLevelTwo),
                  level->where, "level 2 should come with the task that order {} pays for", OrdersToLevelTwo);
    review.Expect(
        std::ranges::any_of(level->Rewards(), [](ItemCount reward) { return reward.x >= GameConstant::FirstItemId; }),
        level->where, "the reward for level 2 should hold an item");
    // Play throws at the first step that fails, so it comes after the checks that merely report.
    Rehearsal(review, *order).Play();
}

} // namespace Assets
