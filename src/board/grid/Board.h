// The model of an open board: its cells, where they lie, which pieces are free and where there is room.
#pragma once

#include "board/grid/BoardTile.h"

#include <array>
#include <map>
#include <queue>
#include <span>
#include <vector>

namespace Lumbrook {

class Board {
public:
    static constexpr int Row = GameConstant::MaxRow;
    static constexpr int Col = GameConstant::MaxCol;
    static constexpr float TileWH = 0.96f;
    static constexpr float HalfWH = TileWH / 2;

    /// The centre of a cell. Each row lies a little nearer than the one above it.
    static Vec3 GetPosition(int row, int col);

    Board();
    Board(const Board&) = delete;

    /// In reading order.
    std::span<BoardTile> Tiles() { return tiles; }
    std::span<const BoardTile> Tiles() const { return tiles; }
    BoardTile& GetTile(int row, int col) { return tiles[row * Col + col]; }
    /// None off the board.
    BoardTile* GetTile(Vec2 world);

    void InitTile(const std::vector<CheckerItemAttr>& entries);
    /// The entries from which InitTile builds this board again, but for its bubbles.
    std::vector<CheckerItemAttr> SavedEntries() const;

    /// Puts a piece on the cell that it names.
    void SetTile(const std::shared_ptr<TileData>& record);
    void RemoveTile(int row, int col);
    /// Turns the paper boxes beside a cell into nets, and lists their cells.
    std::vector<BoardTile*> RemovePaper(const BoardTile& tile);

    int LockedNum() const { return static_cast<int>(lockTiles.size()); }
    /// Opens the locked cell that was listed first, if any is left.
    BoardTile* UnlockTile();

    /// The first in reading order.
    BoardTile* GetEmptyTile();
    /// The fewest steps away, through cells of any kind. Never the cell itself.
    BoardTile* GetClosedEmptyTile(int row, int col);
    std::vector<BoardTile*> GetEightEmpty(int row, int col);
    std::vector<BoardTile*> GetFour(const BoardTile& tile);

    // The index of the free pieces.
    void AddToData(TileData& record);
    void RemoveFromData(const TileData& record, int itemId);
    int CountItem(int itemId) const;
    bool HasItem(int itemId) const { return CountItem(itemId) > 0; }
    /// The one that has been free for longest.
    TileData* GetItem(int itemId) const;

private:
    struct Step {
        int row, col;
    };

    std::vector<BoardTile*> Around(int row, int col, std::span<const Step> steps);

    /// Left, right, below and above, then the corners. Every search prefers them in this order.
    static constexpr std::array<Step, 8> eightDir{
        {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    static constexpr std::span<const Step> fourDir{eightDir.data(), 4};

    std::array<BoardTile, size_t{Row} * Col> tiles;
    std::queue<BoardTile*> lockTiles;
    std::map<int, std::vector<TileData*>> datas;
    int queueCount = 1;
};

} // namespace Lumbrook
