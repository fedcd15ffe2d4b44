// A test on the main board, with a few items of its own so that rebalancing the content breaks no test of a rule.
#pragma once

#include "board/BoardManager.h"
#include "support/GameTest.h"

namespace Lumbrook {

class BoardTest : public GameTest {
protected:
    /// The first of a chain of eight: `Seed + 1` is what two of them make. The one open order asks for `Seed + 2`.
    static constexpr int Seed = 9101;
    static constexpr int Stone = 9201; ///< merges into nothing
    /// Starts with 3 drops and holds 10, makes one a minute, and hurries for 10 diamonds. Two make `Shed + 1`.
    static constexpr int Shed = 9301;
    static constexpr int Hive = 9401;      ///< as the shed, but drops by itself
    static constexpr int Hamper = 9501;    ///< one drop, and it is gone
    static constexpr int Pumpkin = 9502;   ///< one drop, and it is a Stone
    static constexpr int SlowChest = 9601; ///< an hour to open, then 2 drops for energy
    static constexpr int Parcel = 9602;    ///< 2 drops at once and for nothing
    static constexpr int Well = 9701;      ///< needs two Seeds and a Stone, drops twice and is then `Well + 1`
    static constexpr int Coins = 9801;     ///< pays 7 gold

    struct Piece {
        int row, col;
        int item;
        CheckerType cover = CheckerType::NormalChecker;
    };

    BoardTest();

    /// Launches the game and enters a board of just these pieces. Cells not named hold `elsewhere`, or nothing.
    void Open(const std::vector<Piece>& pieces, int elsewhere = 0);
    void Leave();

    void Tap(BoardCell cell) { game->Cell(cell); }
    void Drag(BoardCell from, BoardCell to) { game->Drag(from, to); }
    /// Picks a piece up with finger 0 and keeps it over another cell.
    void Hold(BoardCell from, BoardCell over);
    /// Waits for the slides to end, and expects every piece to have one view, on its cell.
    void Settle();

    static BoardTile& TileAt(BoardCell cell);
    /// 0 for none.
    static int ItemAt(BoardCell cell);
    static int StockAt(BoardCell cell) { return TileAt(cell).TileData->SaveNum(); }
    static int PieceCount();
    /// Whether the piece on a cell is drawn with this sprite, as its picture or over it.
    static bool Wears(BoardCell cell, std::string_view sprite);

    template <class View = TileEntity>
    static View& ViewAt(BoardCell cell)
    {
        auto* view = dynamic_cast<View*>(BoardManager::ViewOf(TileAt(cell)));
        if (!view)
            throw Error("no such view on ({}, {})", cell.row, cell.col);
        return *view;
    }

    UserData player{.Energy = 50, .Level = 3};
};

} // namespace Lumbrook
