/*
 * Opens a board from its saved records, keeps the selection frame, and writes the grid back when
 * the game pauses or the board closes. OpenMap has to come first, since it makes the Opening that
 * holds the grid, the hint and the lock pictures. GameStart then brings the camera and the touch
 * node, and CloseMap saves before it drops the Opening.
 */
#include "board/BoardManager.h"

#include "board/BoardTouch.h"
#include "board/overlays/Overlays.h"
#include "data/ResManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"

#include <algorithm>

namespace Lumbrook {
namespace {

// Gives a flat layout its places, row by row from the left. If Col were 7, index 17 would land in
// column 3 of row 2.
std::vector<CheckerItemAttr> EntriesOf(const CheckerObjectInfo& layout)
{
    std::vector<CheckerItemAttr> entries;
    for (int index = 0; const auto [itemId, cover] : layout.Checkers) {
        entries.push_back({itemId, cover, index % Board::Col, index / Board::Col, {}});
        ++index;
    }
    return entries;
}

/// On a screen taller than 16:9 the board keeps its width.
void FitCamera(Camera& camera)
{
    constexpr float ReferenceSize = 6.7f;
    constexpr float ReferenceAspect = 16.f / 9;
    const Vec2 screen = The<Stage>().ScreenSize();
    // A 1080 by 2400 screen has a ratio of 2.22, which is 1.25 times the reference, so the size
    // becomes 8.375. A squatter screen stays at 6.7 and shows more at the sides.
    camera.orthographicSize = ReferenceSize * std::max(1.f, screen.y / screen.x / ReferenceAspect);
}

} // namespace

TileEntity* BoardManager::ViewOf(const BoardTile& tile)
{
    return tile.TileData ? Game::Entity().Find<TileEntity>(tile.TileData->Id) : nullptr;
}

void BoardManager::OpenMap(GameMode mode)
{
    CheckerItemData& cells = Saved().cells;
    // Dealt tells a board that play has emptied from one that was never set up, so an empty save
    // doesn't get the layout again.
    if (cells.Items.empty() && !cells.Dealt)
        cells.Items = EntriesOf(GameMain::Res().GetCheckerAsset(Layout()));
    cells.Dealt = true;
    curMode = mode;
    // Grid() goes through this pointer unchecked, so it has to be set before the grid is filled.
    open = std::make_unique<Opening>();
    Grid().InitTile(cells.Items);

    for (const BoardTile& tile : Grid().Tiles()) {
        if (tile.TileData)
            ShowTileEntity(tile.TileData);
        else if (tile.Locked)
            open->lockedEntities[&tile].ShowAt(tile.Pos, ShowPicLocked);
    }
    Game::PauseEvent().Add(open->jobs, [this](bool paused, double) {
        if (paused)
            SaveTileData();
    });
}

void BoardManager::GameStart(Camera& camera, BoardTouch& touch)
{
    Touch = &touch;
    FitCamera(camera);
    // Fitted again each frame, so that the view follows a change of the screen's size.
    open->jobs.EveryFrame([&camera](float) { FitCamera(camera); });
    open->hint.Request();
}

void BoardManager::CloseMap()
{
    SetTouch(false);
    if (Touch)
        Touch->ShowBag(false);
    InitDrag();
    // Has to come before `open` is reset: with no Opening, SaveTileData returns at once and the
    // play since the last save would be lost.
    SaveTileData();
    HideSelectBg();
    for (const BoardTile& tile : Grid().Tiles())
        if (tile.TileData)
            Game::Entity().HideEntity(tile.TileData->Id);
    for (auto& [tile, picture] : open->lockedEntities)
        picture.Clear();
    open.reset();
    curMode = GameMode::Undefined;
}

void BoardManager::SaveTileData()
{
    if (!open)
        return;
    Saved().cells.Items = Grid().SavedEntries();
    Saved().saveCells(false);
}

void BoardManager::SetTouch(bool enable) const
{
    if (Touch)
        Touch->canTouch = enable;
}

void BoardManager::SetBagOpen(bool isOpen) const
{
    if (Touch)
        Touch->SetBagOpen(isOpen);
}

void BoardManager::ShowSelectBg(BoardTile& tile)
{
    // Selecting the cell that already has the frame leaves the frame as it is.
    if (std::exchange(open->curSelectTile, &tile) != &tile)
        open->bGEntity.ShowAt(tile.Pos, ShowSelectBG);
}

void BoardManager::HideSelectBg()
{
    open->curSelectTile = nullptr;
    open->bGEntity.Clear();
}

void BoardManager::UnSelect()
{
    Fire<CurItemChangeEventArgs>(nullptr);
    HideSelectBg();
}

bool BoardManager::IsSelect(int row, int col) const
{
    return open && open->curSelectTile == &open->board.GetTile(row, col);
}

void BoardManager::ReflashTaskState()
{
    if (!open)
        return;
    for (const BoardTile& tile : Grid().Tiles())
        if (TileEntity* view = ViewOf(tile))
            view->ShowTaskState();
}

} // namespace Lumbrook
