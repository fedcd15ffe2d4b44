// The layouts that the boards start from.
#include "assets/check/Check.h"
#include "assets/check/Review.h"
#include "assets/check/Supply.h"
#include "framework/GameConstant.h"

namespace Assets {

using namespace Lumbrook;

namespace {

constexpr int MaxLockedCells = 7;

void CheckBoard(Review& review, const BoardSource& board)
{
    // A board without a layout has nothing to check, and the report at cell 0 below needs a cell
    // to point at.
    if (board.Checkers.empty())
        return;
    int locked = 0;
    for (size_t i = 0; i < board.Checkers.size(); ++i) {
        const auto [item, cover] = board.Checkers[i];
        if (item != 0)
            review.ExpectRow<DRItem>(item, board.Where(i));
        // The count rises inside the check, so the eighth locked cell and each later one are
        // reported at their own places.
        if (cover == CheckerType::Locked)
            review.Expect(++locked <= MaxLockedCells, board.Where(i), "a board has at most {} locked cells",
                          MaxLockedCells);
    }
    // Asked once for the whole board, so the complaint is pinned to its first cell.
    review.Expect(!Supply::Of(review, board).generators.empty(), board.Where(0),
                  "the board starts with no generator in reach");
}

} // namespace

void CheckBoards(Review& review)
{
    CheckBoard(review, review.mainBoard);
    for (const BoardSource& board : review.branchBoards)
        CheckBoard(review, board);
    CheckBoard(review, review.activityBoard);
}

} // namespace Assets
