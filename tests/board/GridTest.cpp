/*
 * Checks the board's geometry and its cell searches on a bare Board, without a running game. Tiles
 * are compared as row and column pairs, with Nowhere for a null tile, so a failed search can be
 * expected like a found cell.
 */
#include "board/grid/Board.h"

#include <gmock/gmock.h>

namespace Lumbrook {
namespace {

using Place = std::pair<int, int>;
constexpr Place Nowhere{-1, -1};

Place PlaceOf(const BoardTile* tile)
{
    return tile ? Place{tile->Row, tile->Col} : Nowhere;
}

void LeaveOnly(Board& board, const std::vector<Place>& empty)
{
    // Writes every tile, so a cell that an earlier case left open is locked again.
    for (BoardTile& tile : board.Tiles())
        tile.Locked = std::ranges::count(empty, PlaceOf(&tile)) == 0;
}

TEST(Grid, PointsAndCellsAgreeUpToTheEdges)
{
    Board board;
    // The row comes first: row 8, column 6 is the lower right corner. Cells are 0.96 apart, so the
    // edge is at 2.88 + 0.48 = 3.36; 3.359 still hits and 3.37 misses.
    EXPECT_LT(glm::distance(Board::GetPosition(8, 6), Vec3(2.88, -4.70, -0.8)), 1e-5);
    const std::pair<Vec2, Place> cases[] = {
        {{0, -0.86}, {4, 3}}, {{-3.359, 3.459}, {0, 0}}, {{3.359, -5.179}, {8, 6}}, {{-3.37, 0}, Nowhere},
        {{3.37, 0}, Nowhere}, {{0, 3.47}, Nowhere},      {{0, -5.19}, Nowhere},
    };
    for (const auto& [point, place] : cases)
        EXPECT_EQ(PlaceOf(board.GetTile(point)), place) << point.x << ", " << point.y;
}

TEST(Grid, TheNearestEmptyCellIsFoundInAFixedOrderAndIsNeverTheStart)
{
    // Seen from (4, 3), the cells to the left, right and below are equally near, and the left one
    // wins.
    const std::pair<std::vector<Place>, Place> cases[] = {
        {{{4, 4}, {4, 2}, {5, 3}}, {4, 2}}, {{{3, 3}, {5, 3}}, {5, 3}}, {{{5, 2}, {4, 1}}, {4, 1}},
        {{{4, 3}, {0, 0}}, {0, 0}},         {{{4, 3}}, Nowhere},
    };
    Board board;
    for (const auto& [empty, nearest] : cases) {
        LeaveOnly(board, empty);
        EXPECT_EQ(PlaceOf(board.GetClosedEmptyTile(4, 3)), nearest);
    }
}

TEST(Grid, NeighboursStopAtTheEdge)
{
    Board board;
    std::vector<Place> places;
    for (const BoardTile* tile : board.GetEightEmpty(1, 0))
        places.push_back(PlaceOf(tile));
    // The order is part of the result: right, below, above, then the diagonals. The cells at
    // column -1 are dropped.
    EXPECT_THAT(places, testing::ElementsAre(Place{1, 1}, Place{2, 0}, Place{0, 0}, Place{0, 1}, Place{2, 1}));
}

} // namespace
} // namespace Lumbrook
