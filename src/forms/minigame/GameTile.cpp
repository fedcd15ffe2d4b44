/*
 * Keeps a four by four grid, slides and merges its pieces, and tells when no move is left. Swipe
 * visits the tiles in an order that suits the direction, and SwipeTile moves one piece as far as
 * it goes, leaving flags on the pieces for their views. emptyTiles must change with every fill and
 * move, because CreateItem picks from it. ChangeLevel has to be cleared between swipes, or merged
 * pieces could not be merged into again.
 */
#include "forms/minigame/GameTile.h"

#include <algorithm>

namespace Lumbrook {
namespace {

struct Step {
    int row;
    int col;
};

/// By TileDirect.
constexpr std::array<Step, 4> Directions{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
constexpr int HighestNewLevel = 2;

bool Inside(int row, int col)
{
    return row >= 0 && row < GameTile::Size && col >= 0 && col < GameTile::Size;
}

void Fill(Tile& tile, int level)
{
    tile.Item = std::make_shared<TileItem>(TileItem{.Level = level, .Row = tile.Row, .Col = tile.Col});
}

} // namespace

GameTile::GameTile(Random& random) : GameTile(random, Levels{})
{
    CreateItem();
    CreateItem();
}

GameTile::GameTile(Random& random, const Levels& levels) : random(random)
{
    for (int row = 0; row < Size; ++row)
        for (int col = 0; col < Size; ++col) {
            // emptyTiles keeps pointers to these tiles, so a copied grid would point into the old
            // one.
            Tile& tile = Map[row][col] = {row, col, nullptr};
            if (levels[row][col] > 0)
                Fill(tile, levels[row][col]);
            else
                emptyTiles.push_back(&tile);
        }
}

const Tile& GameTile::CreateItem()
{
    Tile* tile = random.Pick(emptyTiles);
    std::erase(emptyTiles, tile);
    // Range leaves out its upper bound, so the + 1 is what lets level 2 occur.
    Fill(*tile, random.Range(1, HighestNewLevel + 1));
    return *tile;
}

bool GameTile::Swipe(TileDirect direction)
{
    // The pieces nearest the side go first, and make room for those behind.
    bool moved = false;
    for (int row = 0; row < Size; ++row)
        for (int col = 0; col < Size; ++col)
            moved |= SwipeTile(direction == TileDirect::Up ? Size - 1 - row : row,
                               direction == TileDirect::Right ? Size - 1 - col : col, direction);
    return moved;
}

bool GameTile::SwipeTile(int row, int col, TileDirect direction)
{
    Tile& source = Map[row][col];
    if (!source.Item)
        return false;
    TileItem& piece = *source.Item;

    const Step step = Directions[static_cast<size_t>(direction)];
    Tile* target = nullptr;
    for (row += step.row, col += step.col; Inside(row, col); row += step.row, col += step.col) {
        const TileItem* met = Map[row][col].Item.get();
        // A merged piece takes no second merge in the same swipe: 1 1 2 swiped left becomes 2 2,
        // not 3, because the last piece meets a 2 with ChangeLevel set and stops beside it.
        if (!met || (met->Level == piece.Level && !met->ChangeLevel))
            target = &Map[row][col];
        if (met)
            break;
    }
    if (!target)
        return false;

    if (target->Item) {
        // The absorbed piece is about to lose its tile, and lives on only through whoever else
        // shares it, such as its view.
        target->Item->Remove = true;
        piece.ChangeLevel = true;
        ++piece.Level;
    }
    piece.Move = true;
    piece.Row = target->Row;
    piece.Col = target->Col;
    // Only the pointer moves, so piece stays valid, and the source tile is left empty.
    target->Item = std::move(source.Item);
    // Finds nothing after a merge, since an occupied target was not in the list.
    std::erase(emptyTiles, target);
    emptyTiles.push_back(&source);
    return true;
}

bool GameTile::GetSameOrNull(const Tile& tile) const
{
    // The tile must hold a piece, as its level is compared; GameOver checks that first.
    return std::ranges::any_of(Directions, [&](Step step) {
        const int row = tile.Row + step.row;
        const int col = tile.Col + step.col;
        return Inside(row, col) && (!Map[row][col].Item || Map[row][col].Item->Level == tile.Item->Level);
    });
}

bool GameTile::GameOver() const
{
    // An empty tile is not stuck, so the game cannot be over while one is left.
    const auto stuck = [this](const Tile& tile) { return tile.Item && !GetSameOrNull(tile); };
    return std::ranges::all_of(Map, [&](const auto& row) { return std::ranges::all_of(row, stuck); });
}

} // namespace Lumbrook
