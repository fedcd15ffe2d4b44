/*
 * Gives board tests a small set of items, a saved board to start from and ways to inspect the
 * result. The constructor supplies the rows, Open saves the cells and the player and only then
 * launches the game, and the helpers after it read the running board. Settle compares the board's
 * data with the views on the stage, so it belongs after a move has been made.
 */
#include "support/BoardTest.h"

#include "data/TaskRows.h"
#include "engine/scene/Stage.h"
#include "framework/GameMain.h"
#include "framework/procedures/ProcedureGame.h"

namespace Lumbrook {
namespace {

DRItem Item(int id, ItemType type, int mergeId = 0, int category = 12)
{
    const std::string name = "Item.1201.Name";
    // The last two digits choose the picture: 9101 gives "item_1201" and 9108 gives "item_1208".
    // Items of different chains can share one, as Seed and Stone do, so a sprite name alone does
    // not tell them apart.
    return {id, name, fmt::format("item_120{}", id % 100), type, mergeId, category, id % 100, 3, 2, 1, name, 7};
}

bool Draws(const Node& node, std::string_view sprite)
{
    const auto* picture = dynamic_cast<const SpriteRenderer*>(&node);
    // An inactive node hides everything beneath it, so its children are not searched.
    return node.Active()
        && ((picture && picture->sprite && picture->sprite->name == sprite)
            || std::ranges::any_of(node.Children(), [&](const auto& child) { return Draws(*child, sprite); }));
}

} // namespace

BoardTest::BoardTest()
{
    using enum ItemType;
    std::vector items{Item(Stone, Normal),     Item(Shed, ResBox, Shed + 1), Item(Shed + 1, ResBox),
                      Item(Hive, ResBox),      Item(Hamper, ResBox),         Item(Pumpkin, ResBox),
                      Item(SlowChest, Chest),  Item(Parcel, Chest),          Item(Well, Special),
                      Item(Well + 1, Special), Item(Well + 2, ResBox),       Item(Coins, Reward, 0, 1)};
    // Ids 9101 to 9108 each merge into the next. The last has 0, which ends the chain.
    for (int id = Seed; id < Seed + 8; ++id)
        items.push_back(Item(id, Normal, id < Seed + 7 ? id + 1 : 0));
    GivenRows(items);
    GivenRows<DRResBox>({
        {Shed, ResBoxType::Normal, true, false, 10, 10, 60, 3, 0, Seed, 2, Stone, 1},
        {Shed + 1, ResBoxType::Normal, true, false, 10, 8, 60, 4, 0, Seed, 1},
        {Hive, ResBoxType::AutoDrop, true, false, 10, 10, 60, 3, 0, Seed, 1},
        {Hamper, ResBoxType::NoTimeCold, false, false, 0, 1, 0, 1, 0, Seed, 1},
        {Pumpkin, ResBoxType::NoTimeCold, false, false, 0, 1, 0, 1, Stone, Seed, 1},
        {Well + 2, ResBoxType::NoTimeCold, false, false, 0, 2, 0, 2, Well + 1, Coins, 1},
    });
    const std::string seeds = fmt::format("{}-1", Seed);
    GivenRows<DRChest>({{SlowChest, true, 3600, 20, 2, 5, seeds}, {Parcel, false, 0, 0, 2, 5, seeds}});
    // The well and its later form both lead to `Well + 2`, a box with two drops that then becomes
    // `Well + 1`. From there one Stone fills it again, so the cycle goes on without new Seeds.
    GivenRows<DRSpecialBox>({{Well, SpecialBoxType::A_Box, Seed, 2, Stone, 1, 0, 0, Well + 2},
                             {Well + 1, SpecialBoxType::A_Box, Stone, 1, 0, 0, 0, 0, Well + 2}});
    GivenRows<DRTaskMain>({{.Id = 1, .NextOrder1 = 2, .Item1 = Seed + 2, .RewardStar = 1}});
    // The order's row alone does not open it; the saved task list has to name it as well.
    Given("GameTaskDataKey", R"({"AllTasks": [{"Id": 1}]})");
}

void BoardTest::Open(const std::vector<Piece>& pieces, int elsewhere)
{
    CheckerItemData cells;
    for (int row = 0; row < Board::Row; ++row) {
        for (int col = 0; col < Board::Col; ++col) {
            // If two pieces name the same cell, the first wins. A piece outside the board is
            // silently left out, because only real cells are visited.
            const auto named =
                std::ranges::find_if(pieces, [&](const Piece& p) { return p.row == row && p.col == col; });
            const Piece piece = named == pieces.end() ? Piece{row, col, elsewhere} : *named;
            // The saved form takes the column before the row, the other way round from Piece.
            cells.Items.push_back({piece.item, piece.cover, col, row, {}});
        }
    }
    Given("CheckerItemData", cells);
    // No energy is due, and the next point is two minutes away.
    player.EnergyTime = options.start.ToSeconds();
    Given("UserData", player);
    // Everything given must be in place by now, so a test that wants another player changes
    // `player` before it calls Open.
    Launch();
    EnterBoard();
}

void BoardTest::Leave()
{
    Game::Procedure().Current<ProcedureGame>()->GoMain();
    WaitForScene();
}

void BoardTest::Hold(BoardCell from, BoardCell over)
{
    game->Down(0, Driver::PixelOfCell(from));
    // The finger is not lifted, so the piece is still held when this returns.
    game->Move(0, Driver::PixelOfCell(over));
}

void BoardTest::Settle()
{
    game->Wait(0.6);
    for (const BoardTile& tile : GameMain::Board().Grid().Tiles()) {
        if (!tile.TileData)
            continue;
        // A piece without a view makes ViewAt throw, so a missing view fails the test too.
        const Node& view = ViewAt({tile.Row, tile.Col}).Root();
        EXPECT_TRUE(view.position == tile.Pos && view.scale == Vec2{1})
            << "unsettled: " << tile.Row << ", " << tile.Col;
    }
    const auto isPiece = [](const auto& node) { return dynamic_cast<TileEntity*>(Game::Entity().EntityOf(*node)); };
    // The loop finds missing or misplaced views. Comparing the totals also finds views left over
    // after their piece has gone.
    EXPECT_EQ(std::ranges::count_if(The<Stage>().Layer("Board").Children(), isPiece), PieceCount());
}

BoardTile& BoardTest::TileAt(BoardCell cell)
{
    // Reads the running game, so it can be used only once a board is open.
    return GameMain::Board().Grid().GetTile(cell.row, cell.col);
}

int BoardTest::ItemAt(BoardCell cell)
{
    const auto& piece = TileAt(cell).TileData;
    return piece ? piece->ItemId() : 0;
}

int BoardTest::PieceCount()
{
    const auto holds = [](const BoardTile& tile) { return tile.TileData != nullptr; };
    return static_cast<int>(std::ranges::count_if(GameMain::Board().Grid().Tiles(), holds));
}

bool BoardTest::Wears(BoardCell cell, std::string_view sprite)
{
    return Draws(ViewAt(cell).Root(), sprite);
}

} // namespace Lumbrook
