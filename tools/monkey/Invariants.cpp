/*
 * Compares the running game's data with the rules it must keep, and throws at the first one
 * broken. The checks read shared state through `GameSetting`, `GameMain` and `Game`, and keep
 * nothing between calls. The two piece checks walk the tiles of the open board and compare them
 * with the views, so without an open board CheckPiecesAtRest has nothing to test. The monkey runs
 * the first two after each line once a board exists, and the third after it has lifted its fingers
 * and waited.
 */
#include "monkey/Invariants.h"

#include "board/BoardManager.h"
#include "data/GameSetting.h"
#include "engine/core/Error.h"
#include "framework/Game.h"
#include "framework/GameMain.h"

#include <algorithm>
#include <set>

namespace Lumbrook {
namespace {

// `what` states the rule as it should be, since the message puts "not so: " before it.
void Require(bool holds, std::string_view what)
{
    if (!holds)
        throw Error("not so: {}", what);
}

// `HasBoard()` must come first, as `Board()` is called only if it holds. The empty span lets
// callers loop without a test of their own.
std::span<BoardTile> OpenTiles()
{
    return GameMain::HasBoard() && GameMain::Board().IsOpen() ? GameMain::Board().Grid().Tiles()
                                                              : std::span<BoardTile>{};
}

} // namespace

void CheckBalances()
{
    const UserData& user = GameSetting::CurUserData();
    // The smallest of the four stands for all: 5, 0, 3 and -1 give -1 and fail, while 0 passes.
    Require(std::min({user.Gold, user.Diamond, user.Energy, user.Exp}) >= 0, "the wallet is never negative");
    Require(GameSetting::CurTaskData().StarNum >= 0, "stars are never negative");
    Require(GameSetting::CurSignLotteryData().TreasureKeyNum >= 0, "shovels are never negative");
    Require(std::ranges::all_of(GameSetting::CurRoleData().Xps, [](int hearts) { return hearts >= 0; }),
            "hearts are never negative");

    const ShopData& shop = GameSetting::CurShopData();
    for (const auto* shelf : {&shop.DailyItems_state, &shop.Items_storage, &shop.Items_event, &shop.Items_activity})
        Require(std::ranges::all_of(*shelf, [](ItemCount stock) { return stock.y >= 0; }), "stock is never negative");
    const InventoryData& bag = GameSetting::CurInventoryData();
    // `std::ssize` is signed, which keeps the comparison signed. A full bag passes.
    Require(std::ssize(bag.Items) <= bag.OpenNum, "the bag holds no more than its slots");
}

void CheckPieces()
{
    size_t views = 0;
    std::map<int, int> freePieces;
    for (const BoardTile& tile : OpenTiles()) {
        const TileData* piece = tile.TileData.get();
        if (!piece)
            continue;
        // A piece has one row and column, so if two tiles held the same one, at least one of them
        // would fail here.
        Require(piece->Row() == tile.Row && piece->Col() == tile.Col && !tile.Locked, "a piece is in one place");
        const bool shown = BoardManager::ViewOf(tile) != nullptr;
        Require(shown || Game::Entity().IsLoading(piece->Id), "every piece has a view");
        views += shown ? 1 : 0;
        // The entry is made even when 0 is added. An item whose pieces are all stuck or in bubbles
        // must therefore be counted as 0 by the index too.
        freePieces[piece->ItemId()] += piece->CanMove() && !piece->Bubble ? 1 : 0;
    }
    // Catches views left behind: 12 tiles with a view and 13 "Item" entities means that one has
    // lost its piece.
    Require(Game::Entity().Count("Item") == views, "every view has a piece");
    for (const auto& [itemId, count] : freePieces)
        Require(GameMain::Board().CountItem(itemId) == count, "the index lists exactly the free pieces");
}

void CheckPiecesAtRest()
{
    for (const BoardTile& tile : OpenTiles())
        if (const TileEntity* view = BoardManager::ViewOf(tile); view && !view->IsMoving())
            Require(glm::distance(view->Root().position, tile.Pos) < 0.01f, "a piece at rest is on its cell");
}

} // namespace Lumbrook
