// The rules of the sliding mini game. It knows nothing of how its grid is shown.
#pragma once

#include "engine/core/Random.h"
#include "framework/Namespaces.h"

#include <array>
#include <memory>
#include <vector>

namespace Lumbrook {

/// Rows count upward.
enum class TileDirect { Left, Right, Up, Down };

/// A piece. The flags tell what the last swipe did to it, until its view has shown that.
struct TileItem {
    int Level = 1;
    int Row = 0;
    int Col = 0;
    bool Move = false;
    bool ChangeLevel = false;
    bool Remove = false; ///< another piece has merged into it and taken its place
};

struct Tile {
    int Row = 0;
    int Col = 0;
    std::shared_ptr<TileItem> Item;
};

class GameTile {
public:
    static constexpr int Size = 4;
    using Levels = std::array<std::array<int, Size>, Size>;

    /// A new game, with two pieces.
    explicit GameTile(Random& random);
    /// A given position, by row and column; 0 is an empty tile.
    GameTile(Random& random, const Levels& levels);
    GameTile(const GameTile&) = delete;

    bool CanSwipe = true;

    const Tile& GetTile(int row, int col) const { return Map[row][col]; }
    /// Puts a piece of level 1 or 2 on an empty tile, of which there must be one.
    const Tile& CreateItem();
    /// Whether anything moved.
    bool Swipe(TileDirect direction);
    bool GameOver() const;

private:
    bool SwipeTile(int row, int col, TileDirect direction);
    bool GetSameOrNull(const Tile& tile) const;

    Random& random;
    std::array<std::array<Tile, Size>, Size> Map;
    std::vector<Tile*> emptyTiles;
};

} // namespace Lumbrook
