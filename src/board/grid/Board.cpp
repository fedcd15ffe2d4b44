/*
 * Keeps the cells, the queue of locked ones and an index of free pieces by item. SetTile and
 * RemoveTile change a cell and the index together, while a piece that becomes free later has to be
 * brought in through AddToData. Counts and GetItem read only the index. InitTile fills the board
 * from saved entries, and SavedEntries turns it back into them.
 */
#include "board/grid/Board.h"

#include <algorithm>
#include <utility>

namespace Lumbrook {
namespace {

// The top left corner. The board lies below the middle of the screen, to leave room for the orders.
constexpr float initX = -Board::Col * Board::HalfWH;
constexpr float initY = Board::Row * Board::HalfWH - 0.86f;
constexpr float RowDepth = -0.1f;

} // namespace

Vec3 Board::GetPosition(int row, int col)
{
    const Vec2 steps{col, row};
    // Half a cell in from the corner gives the centre. Rows run downwards, so y falls as `row`
    // grows, and row 3 gets a depth of -0.3.
    return {initX + HalfWH + steps.x * TileWH, initY - HalfWH - steps.y * TileWH, steps.y * RowDepth};
}

Board::Board()
{
    for (int row = 0; row < Row; ++row)
        for (int col = 0; col < Col; ++col)
            GetTile(row, col) = {.Row = row, .Col = col, .Pos = GetPosition(row, col), .TileData = nullptr};
}

BoardTile* Board::GetTile(Vec2 world)
{
    const float col = (world.x - initX) / TileWH;
    const float row = (initY - world.y) / TileWH;
    // Tested before the casts, which cut towards zero: a column of -0.4 would otherwise pass as
    // column 0.
    const bool onBoard = col >= 0 && col < Col && row >= 0 && row < Row;
    return onBoard ? &GetTile(static_cast<int>(row), static_cast<int>(col)) : nullptr;
}

void Board::InitTile(const std::vector<CheckerItemAttr>& entries)
{
    for (const CheckerItemAttr& entry : entries) {
        if (entry.CheckerType == CheckerType::Locked) {
            // The order of the locked entries is the order in which UnlockTile frees the cells.
            lockTiles.push(&GetTile(entry.Row, entry.Col));
            lockTiles.back()->Locked = true;
        } else if (const auto record = CreateCheckerData(entry)) {
            SetTile(record);
        }
    }
}

std::vector<CheckerItemAttr> Board::SavedEntries() const
{
    std::vector<CheckerItemAttr> entries;
    for (const BoardTile& tile : tiles) {
        // A piece in a bubble is left out, so it doesn't outlast the opening.
        if (tile.Locked)
            entries.push_back({.CheckerType = CheckerType::Locked, .Col = tile.Col, .Row = tile.Row, .Drop_Num = {}});
        else if (tile.TileData && !tile.TileData->Bubble)
            entries.push_back(tile.TileData->Attr);
    }
    return entries;
}

// The record names its own cell, which should be empty: a piece already there would stay in the
// index.
void Board::SetTile(const std::shared_ptr<TileData>& record)
{
    BoardTile& tile = GetTile(record->Row(), record->Col());
    record->Position = tile.Pos;
    tile.SetBox(record);
    AddToData(*record);
}

void Board::RemoveTile(int row, int col)
{
    // The local pointer keeps the record alive until the index, which holds plain pointers, has
    // let go of it.
    if (const auto record = std::exchange(GetTile(row, col).TileData, nullptr))
        RemoveFromData(*record, record->ItemId());
}

std::vector<BoardTile*> Board::RemovePaper(const BoardTile& tile)
{
    std::vector<BoardTile*> boxes = GetFour(tile);
    std::erase_if(boxes, [](const BoardTile* neighbour) { return !neighbour->PaperBox(); });
    // Paper gives way to a net, not to a free piece, so nothing is added to the index here.
    for (const BoardTile* box : boxes)
        box->TileData->Attr.CheckerType = CheckerType::SpiderNet;
    return boxes;
}

BoardTile* Board::UnlockTile()
{
    if (lockTiles.empty())
        return nullptr;
    BoardTile* tile = lockTiles.front();
    lockTiles.pop();
    tile->Locked = false;
    return tile;
}

BoardTile* Board::GetEmptyTile()
{
    const auto found = std::ranges::find_if(tiles, &BoardTile::IsEmpty);
    return found == tiles.end() ? nullptr : &*found;
}

// Searches outwards in rings over the four neighbours, passing through cells that aren't empty, so
// the cell found is the fewest steps away. Null means that none could be reached.
BoardTile* Board::GetClosedEmptyTile(int row, int col)
{
    // A new stamp for each search makes the marks of earlier ones stale, so they needn't be
    // cleared.
    const int stamp = queueCount++;
    std::vector reached{&GetTile(row, col)};
    // Marked from the start, so the source cell is never the answer, even if it is empty.
    reached.front()->QueueIndex = stamp;
    for (size_t next = 0; next < reached.size(); ++next) {
        for (BoardTile* neighbour : GetFour(*reached[next])) {
            // Tests and marks in one step, so a cell joins the list once.
            if (std::exchange(neighbour->QueueIndex, stamp) == stamp)
                continue;
            if (neighbour->IsEmpty())
                return neighbour;
            reached.push_back(neighbour);
        }
    }
    return nullptr;
}

std::vector<BoardTile*> Board::GetEightEmpty(int row, int col)
{
    std::vector<BoardTile*> empty = Around(row, col, eightDir);
    std::erase_if(empty, [](const BoardTile* neighbour) { return !neighbour->IsEmpty(); });
    return empty;
}

std::vector<BoardTile*> Board::GetFour(const BoardTile& tile)
{
    return Around(tile.Row, tile.Col, fourDir);
}

std::vector<BoardTile*> Board::Around(int row, int col, std::span<const Step> steps)
{
    std::vector<BoardTile*> neighbours;
    neighbours.reserve(steps.size());
    // Steps that leave the board are dropped: a corner has two of the four neighbours.
    for (const Step step : steps)
        if (const int r = row + step.row, c = col + step.col; r >= 0 && r < Row && c >= 0 && c < Col)
            neighbours.push_back(&GetTile(r, c));
    return neighbours;
}

void Board::AddToData(TileData& record)
{
    // A piece that isn't free stays uncounted, and GetItem can't return it.
    if (record.IsFree())
        datas[record.ItemId()].push_back(&record);
}

void Board::RemoveFromData(const TileData& record, int itemId)
{
    // Does nothing to the list if the record was never in it, as with a piece that wasn't free.
    std::erase(datas[itemId], &record);
}

int Board::CountItem(int itemId) const
{
    const auto found = datas.find(itemId);
    // A list that has run empty stays in the map, and counts the same as none.
    return found == datas.end() ? 0 : static_cast<int>(found->second.size());
}

TileData* Board::GetItem(int itemId) const
{
    return HasItem(itemId) ? datas.at(itemId).front() : nullptr;
}

} // namespace Lumbrook
