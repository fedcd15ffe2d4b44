/*
 * Opens the bag from the board with three stored items and checks that taking items out and buying
 * slots change the saved data exactly once. The helper writes board, bag and user data before
 * launch, then goes through the board to the bag form. The number of empty cells decides how many
 * items can come back, and the gold decides how many slots can be bought.
 */
#include "board/BoardMainManager.h"
#include "data/Tables.h"
#include "forms/shop/ShopForm.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

class Bag : public GameTest {
protected:
    static constexpr int Filler = 1209, Flower = 1202, Tool = 1502, Plank = 1602;

    void OpenWith(int gold, int emptyCells)
    {
        CheckerItemData board;
        // The list's own size counts the cells written so far, so the first emptyCells cells in
        // row order get item 0, which is empty, and the rest are filled. With 2, those are the
        // first two cells of the top row.
        for (int row = 0; row < GameConstant::MaxRow; ++row)
            for (int col = 0; col < GameConstant::MaxCol; ++col)
                board.Items.push_back(
                    {std::ssize(board.Items) < emptyCells ? 0 : Filler, CheckerType::NormalChecker, col, row, {}});
        InventoryData bag;
        for (const int item : {Flower, Tool, Plank})
            bag.Items.emplace_back().ItemId = item;
        Given(GameSetting::CheckerItemDataKey, board);
        Given(GameSetting::InventoryDataKey, bag);
        Given(GameSetting::UserDataKey, UserData{.Gold = gold, .Level = GameConstant::BagOpenLevel});
        Launch();
        EnterBoard();
        Click("GameForm/…/InventoryBtn");
    }

    void Tap(int slot, const char* button = "Btn") { Click(fmt::format("InventoryForm/…/Slot{}/{}", slot, button)); }

    static std::vector<int> Stored()
    {
        std::vector<int> ids;
        for (const CheckerItemAttr& entry : GameSetting::CurInventoryData().Items)
            ids.push_back(entry.ItemId);
        return ids;
    }
};

TEST_F(Bag, GivesEachItemBackOnceWhileThereIsRoom)
{
    OpenWith(0, 2);
    Tap(1);
    // The second tap lands on a slot that has just been emptied and must not hand out another
    // item.
    Tap(1);
    EXPECT_THAT(Stored(), testing::ElementsAre(Tool, Plank));
    Tap(3); // the others have kept their places
    EXPECT_THAT(Stored(), testing::ElementsAre(Tool));
    EXPECT_EQ(GameMain::BoardMain().CountItem(Flower), 1);
    EXPECT_EQ(GameMain::BoardMain().CountItem(Plank), 1);

    // Reopening the form packs the items together: the tool moves from slot 2 to slot 1. The two
    // free cells are used up by now, so the tool has to stay in the bag.
    Click("InventoryForm/…/CloseBtn");
    Click("GameForm/…/InventoryBtn");
    Tap(2);
    EXPECT_FALSE(Shows("No space!")) << "the second slot is empty now";
    Tap(1);
    EXPECT_TRUE(Shows("No space!"));
    EXPECT_THAT(Stored(), testing::ElementsAre(Tool));
}

TEST_F(Bag, SellsSlotsUntilTheGoldRunsOut)
{
    // Only slot 6 has a price here, and the others cost 10000. From 20099 gold, 100 leaves 19999
    // and 10000 leaves 9999, one short of the next slot.
    GivenTable<DRInventoryPrice>({{6, 100}});
    OpenWith(20099, 0);
    Tap(6, "buySlot");
    EXPECT_TRUE(Shows("10000")) << "a slot without a price of its own";
    Tap(7, "buySlot");
    EXPECT_FALSE(game->CanClick("InventoryForm/…/Slot7/buySlot"));

    Tap(8, "buySlot");
    ASSERT_TRUE(IsOpen("ShopForm"));
    EXPECT_EQ(Game::UI().Find<ShopForm>()->CurCategory(), ShopType::Gold);
    // Starting again shows that the balance and the slot count were saved.
    Relaunch();
    EXPECT_EQ(GameSetting::CurUserData().Gold, 9999);
    EXPECT_EQ(GameSetting::CurInventoryData().OpenNum, 7);
}

} // namespace
} // namespace Lumbrook
