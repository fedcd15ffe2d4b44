// Runs one merge board: opens, saves and closes it, and applies the rules to what the player does on it.
#pragma once

#include "board/MergeHint.h"
#include "board/grid/Board.h"
#include "board/views/TileEntity.h"
#include "framework/GameComponent.h"

#include <map>
#include <memory>
#include <vector>

namespace Lumbrook {

class BoardTouch;

/// The records on the grid are the truth. A piece's view appears a frame after its record and is found by the record's
/// id, so the two can't disagree about where a piece is.
class BoardManager : public GameComponent {
public:
    /// Undefined while the board is closed.
    GameMode CurMode() const { return curMode; }
    bool IsOpen() const { return curMode != GameMode::Undefined; }
    /// Only while the board is open.
    Board& Grid() { return open->board; }
    static Vec3 GetPosition(int row, int col) { return Board::GetPosition(row, col); }
    /// None for no piece, and for one that has only just been placed.
    static TileEntity* ViewOf(const BoardTile& tile);

    // Opening and closing: BoardManager.cpp.
    virtual void OpenMap(GameMode mode);
    void GameStart(Camera& camera, BoardTouch& touch);
    virtual void CloseMap();
    /// Does nothing while the board is closed.
    void SaveTileData();
    void SetTouch(bool enable) const;
    void SetBagOpen(bool isOpen) const;

    // Selection.
    void ShowSelectBg(BoardTile& tile);
    void HideSelectBg();
    void UnSelect();
    bool IsSelect(int row, int col) const;

    // What the orders want.
    virtual bool IsGameTaskNeed(int /*itemId*/) { return false; }
    virtual bool IsDailyTaskNeed(int /*itemId*/) { return false; }
    virtual bool IsTreasureTaskNeed(int /*itemId*/) { return false; }
    /// Has every piece bring its order marks up to date.
    void ReflashTaskState();

    // Pieces that come and go: BoardPieces.cpp. A closed board has no items.
    int CountItem(int itemId) const { return open ? open->board.CountItem(itemId) : 0; }
    bool HasItem(int itemId) const { return CountItem(itemId) > 0; }

    /// A new piece that slides from a point of the board to its cell.
    void ShowTile(Vec3 from, BoardTile& tile, int itemId, bool bubble = false);
    /// With `fire`, announces that there is room.
    void RemoveTile(const TileEntity& view, bool fire);
    /// Takes the oldest free piece of the item, and tells where it stood: at the origin if there was none.
    Vec3 RemoveTile(int itemId);
    void ChangeTile(const TileEntity& view, int itemId);
    void SellTileEntity(const TileEntity& view);
    void BreakBubble(int row, int col);
    void UnlockSpider(TileEntity& view);
    void UnlockTile();
    /// How many cells have been unlocked, which sets the price of the next.
    int GetUnlockIndex() const;

    // The bag, which only the main board has.
    virtual bool AddToBag(const CheckerItemAttr& /*entry*/) { return false; }
    virtual void RemoveFormBag(const CheckerItemAttr& /*entry*/) { }
    /// False if there is no room.
    bool BagToBoard(CheckerItemAttr entry);

    // The reward bar, where items won elsewhere wait. It can be added to while the board is closed.
    const std::vector<int>& RewardItems() const { return Saved().bar.BottomItemIds; }
    void AddRewardItem(int itemId, bool save = true);
    /// Sends the oldest item to the board from a point of the interface.
    void RemoveRewardItem(Vec3 interfacePoint);
    void SaveRewardItem() const;

    // The finger, in points of the board: BoardDrag.cpp.
    bool IsDragging() const { return static_cast<bool>(dragTile); }
    void StartDrag(Vec2 point);
    void DragTile(Vec2 point);
    void DragEnd();
    /// The finger came up over the bag. True if the piece went in.
    bool DragEndGui();
    /// As DragEnd in the opening lesson, where only a merge counts.
    void GuideDragEnd();
    void GuideDragTap();
    /// Forgets the drag. A piece that is still in the air goes back to its cell.
    void InitDrag();

protected:
    struct SavedRecords {
        CheckerItemData& cells;
        void (*saveCells)(bool flush);
        CheckerNeedData& bar;
        void (*saveBar)(bool flush);
    };

    virtual SavedRecords Saved() const = 0;
    /// The name of the layout from which a board starts that has never been set up.
    virtual const char* Layout() const = 0;

private:
    /// All that lasts only from opening to closing.
    struct Opening {
        Board board;
        MergeHint hint{board};
        std::map<const BoardTile*, OverlaySlot> lockedEntities;
        OverlaySlot bGEntity;
        BoardTile* curSelectTile = nullptr;
        Owner jobs;
    };

    static void ShowTileEntity(const std::shared_ptr<TileData>& record);
    TileData* CreateTile(CheckerItemAttr entry, BoardTile& tile, int carried = 0, bool bubble = false);
    TileData* CreateTile(int itemId, BoardTile& tile, int carried = 0, bool bubble = false);
    void RemoveTile(BoardTile& tile, bool fire);
    BoardTile& TileOf(const TileEntity& view) { return Grid().GetTile(view.Row(), view.Col()); }
    /// Tells the rest of the game that the piece is now the player's.
    void Release(TileEntity& view);
    void RemovePaper(const BoardTile& tile);

    void DragTap();
    void DropOn(BoardTile& target);
    bool EatTile(const BoardTile& target);
    void Swap(BoardTile& target, BoardTile& start);

    // Merging: BoardMerge.cpp.
    static bool Matches(const BoardTile& target, const BoardTile& start);
    void Merge(BoardTile& target, BoardTile& start);
    static void Sparkle(const BoardTile& tile);
    void ShowExp(int level, const BoardTile& source);
    void ShowBubble(int itemId, int level, const BoardTile& source);
    void CreateBubble(int itemId, const BoardTile& source);

    GameMode curMode = GameMode::Undefined;
    std::unique_ptr<Opening> open;
    Handle<BoardTouch> Touch;
    int mergeNum = 0; ///< since the game was started

    Handle<TileEntity> dragTile;       ///< none if the finger came down on nothing that can move
    BoardTile* initDragTile = nullptr; ///< where the finger came down
    BoardTile* curDragTile = nullptr;  ///< where it is now; none off the board
};

} // namespace Lumbrook
