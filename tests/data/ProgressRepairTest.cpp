/*
 * Hands RepairProgress a save full of values that play could never produce and checks what is
 * left. The fixture supplies a tiny set of tables that defines which ids exist, and a save whose
 * guide is finished. A test fills parts of the save, calls Load, which repairs it in place, and
 * compares. Some tests then break the repaired save again and load it once more. The last test
 * stands apart and checks the bounds that GrantLimits draws from tables of its own.
 */
#include "data/ProgressRepair.h"

#include "support/FewRows.h"

#include <gmock/gmock.h>

#include <climits>

using namespace Lumbrook;
using testing::ElementsAre;

namespace {

// Unknown is in none of the tables, so a repair has to treat it as an id that doesn't exist.
constexpr int Seed = 1201, Generator = 1104, Well = 2501, Unknown = 9999;
constexpr auto Free = CheckerType::NormalChecker;

struct Repair : testing::Test {
    Repair()
    {
        tables.Set<DRItem>({{Seed}, {Generator}, {Well}});
        // Slot 2 is left out on purpose: the piece has two drops, not three, and its full counters
        // are {4, 2}.
        tables.Set<DRResBox>({{.Id = Generator, .DropId_1 = Seed, .Num_1 = 4, .DropId_3 = Seed, .Num_3 = 2}});
        // The well takes 3 seeds and then turns into the generator, so its full counter is {3}
        // before the change and {4, 2} after it.
        tables.Set<DRSpecialBox>({{.Id = Well, .NeedId_1 = Seed, .Num_1 = 3, .ChangeId = Generator}});
        // Task 1 opens 8 and 3, and 8 opens 4. Tasks 10001 and 10002 form a chain of their own
        // that the first task doesn't lead to.
        tables.Set<DRTask>({{.Id = 1, .NextTask1 = 8, .NextTask2 = 3},
                            {.Id = 8, .NextTask1 = 4},
                            {3},
                            {4},
                            {.Id = 10001, .NextTask1 = 10002},
                            {10002}});
        tables.Set<DRTaskMain>({{1}, {2}});
        tables.Set<DRLevel>({{1}, {2}});
        tables.Set<DRRole>({{2000}, {2001}});
        tables.Set<DRLottery>({{0}, {1}});
        tables.Set<DRShop>({{7}});
        tables.Set<DRGift>({{1001}, {1002}});
        tables.Set<DRBranchLevel>({{200}, {201}, {1000}});
        tables.Set<DRBranchTask>({{201}});
        tables.Set<DRTaskActivity>({{1001}});
        // With an unfinished guide the repair deals no tasks or orders, so the tests of those need
        // it done.
        save.guide.GuideStep = NoviceGuideStep::GuideAllDone;
    }

    void Load(LostRecords lost = {}) { RepairProgress(save, tables, lost); }

    FewRows tables;
    Progress save;
};

} // namespace

// Columns run from 0 to 6 and rows from 0 to 8, which makes the corner at (6, 8) the last valid
// cell. Of two pieces on one cell the first stays, so the generator there goes. The unknown item
// at (1, 0) doesn't occupy its cell, and the locked one after it is kept. An unknown cell type
// becomes a free cell instead of costing the player the piece.
TEST_F(Repair, CellsThatCannotBeOnTheBoardAreDropped)
{
    const CheckerItemAttr corner{Seed, CheckerType::PaperBox, 6, 8};
    const CheckerItemAttr locked{0, CheckerType::Locked, 1, 0};
    save.branchCells.Items = {corner,
                              {Generator, Free, 6, 8},
                              {Seed, Free, 7, 0},
                              {Seed, Free, 0, 9},
                              {Seed, Free, -1, 0},
                              {Unknown, Free, 1, 0},
                              locked,
                              {Seed, CheckerType{5}, 2, 0}};
    // The bag has no locked places, so the seed is kept but loses its lock. A negative OpenNum
    // returns to the 5 places of a new game.
    save.bag = {.Items = {{Unknown}, {0}, {Seed, CheckerType::Locked}}, .OpenNum = -3};
    save.bar.BottomItemIds = {Seed, Unknown, Seed};
    Load();
    EXPECT_THAT(save.branchCells.Items, ElementsAre(corner, locked, CheckerItemAttr{Seed, Free, 2, 0}));
    EXPECT_THAT(save.bag.Items, ElementsAre(CheckerItemAttr{Seed, Free}));
    EXPECT_EQ(save.bag.OpenNum, 5);
    EXPECT_THAT(save.bar.BottomItemIds, ElementsAre(Seed, Seed));
}

// Locks are counted in list order: the entries at 0 to 6 keep theirs, and the eighth is freed, not
// removed.
TEST_F(Repair, OnlySevenCellsStayLocked)
{
    for (int row = 0; row < 8; ++row)
        save.cells.Items.push_back({.CheckerType = CheckerType::Locked, .Row = row});
    Load();
    EXPECT_EQ(save.cells.Items.at(6).CheckerType, CheckerType::Locked);
    EXPECT_EQ(save.cells.Items.at(7).CheckerType, Free);
}

// A list of the right length is clamped entry by entry, so {-1, INT_MAX} becomes {0, 2}. A list of
// the wrong length says nothing reliable and is filled anew: {1, 1, 1} becomes {4, 2}. A well with
// no stock counts the seeds it still needs, while one with stock counts by the generator's row. A
// seed has no counters at all.
TEST_F(Repair, APiecesCountersFitItsRow)
{
    const struct {
        int item, stock;
        std::vector<int> saved, loaded;
    } cases[] = {
        {Generator, 5, {1, 0}, {1, 0}},
        {Generator, 5, {1, 1, 1}, {4, 2}},
        {Generator, 5, {-1, INT_MAX}, {0, 2}},
        {Generator, 0, {}, {}},
        {Well, 0, {2}, {2}},
        {Well, 0, {1, 1}, {3}},
        {Well, 2, {1}, {4, 2}},
        {Well, 2, {}, {4, 2}},
        {Seed, 0, {7, 7, 7}, {}},
    };
    for (const auto& [item, stock, saved, loaded] : cases) {
        save.cells.Items = save.bag.Items = {{.ItemId = item, .Drop_Num = saved, .SavedItemNum = stock}};
        Load();
        EXPECT_EQ(save.cells.Items.at(0).Drop_Num, loaded) << item << " with a stock of " << stock;
        EXPECT_EQ(save.bag.Items.at(0).Drop_Num, loaded);
    }
}

// The open list is filled in only if it is empty or an entry had to be dropped. With 1 and 8 done,
// {4, Unknown} loses an entry and gains the missing 3, while {4} alone is left as it is. The open
// task 1 that is already done is dropped too, and 8 and 3 follow from it. When everything is done,
// nothing opens and the game doesn't start over.
TEST_F(Repair, LostOpenTasksFollowFromTheDoneOnes)
{
    const struct {
        std::vector<int> done, open, loaded;
    } cases[] = {
        {{}, {}, {1}},
        {{10001}, {}, {1}},
        {{1, 8, 10001}, {}, {3, 4}},
        {{1, 8}, {4, Unknown}, {4, 3}},
        {{1, 8}, {4}, {4}},
        {{1, 1, Unknown}, {1}, {8, 3}},
        {{1, 8, 3, 4}, {}, {}},
    };
    for (const auto& [done, open, loaded] : cases) {
        save.task = {done, open};
        Load();
        EXPECT_EQ(save.task.DoingTasks, loaded) << testing::PrintToString(done);
    }
}

// Empty lists are right while the guide runs. A task or order added here would come on top of the
// one the guide deals.
TEST_F(Repair, TheGuideIsLeftToDealItsOwnTaskAndOrder)
{
    save.guide = {};
    Load();
    EXPECT_TRUE(save.task.DoingTasks.empty() && save.orders.AllTasks.empty());
}

TEST_F(Repair, LostCompanionsReturnWithTheTasksThatBroughtThem)
{
    save.task.DoneTasks = {1, 8};
    // The flag says that the companions' record was lost, so their number is worked out from the
    // done tasks and the stars start at 0.
    Load({.companions = true});
    EXPECT_EQ(save.role.UnlockNum, 1);
    EXPECT_THAT(save.role.StarNums, ElementsAre(0));
}

// Level 50 becomes 3, one past the two level rows. Lists used by position get a fixed length:
// StarNums is padded with zeros to three, Xps loses its fourth entry and TreasureDone grows to
// five. LuckyGots drops the repeated 1 and the 9, which has no lottery row.
TEST_F(Repair, NumbersThatIndexSomethingAreBroughtIntoRange)
{
    save.guide.GuideStep = NoviceGuideStep{25};
    save.user = {.Gold = -1, .EnergyTime = INT64_MIN, .Level = 50};
    save.role = {.UnlockNum = 9, .StarNums = {77}, .Xps = {1, 2, 3, 4}};
    save.daily = {.SignDayNum = 8, .LuckyGots = {1, 1, 9}, .LuckyDay = 0, .TreasureDone = {2}};
    save.orders = {.AllTasks = {{Unknown}, {2}}, .TreasureTask = {Unknown}, .DailyTask = {Unknown}, .DailyRole = 7};
    Load();
    EXPECT_EQ(save.guide.GuideStep, NoviceGuideStep::GuideAllDone);
    EXPECT_EQ(std::tie(save.user.Gold, save.user.EnergyTime, save.user.Level), std::tuple(0, 0, 3));
    EXPECT_THAT(save.role.StarNums, ElementsAre(2, 0, 0));
    EXPECT_THAT(save.role.Xps, ElementsAre(1, 2, 3));
    EXPECT_EQ(std::tie(save.daily.SignDayNum, save.daily.LuckyDay), std::tuple(7, 1));
    EXPECT_THAT(save.daily.LuckyGots, ElementsAre(1));
    EXPECT_THAT(save.daily.TreasureDone, ElementsAre(2, 0, 0, 0, 0));
    EXPECT_THAT(save.orders.AllTasks, ElementsAre(GameTaskAttr{2}));
    EXPECT_EQ(std::tie(save.orders.TreasureTask.Id, save.orders.DailyTask.Id, save.orders.DailyRole),
              std::tuple(0, 0, 1002));
}

// Cutting DailyItems_state to two and dropping unknown gifts don't count as gaps, so the time
// stays at 100. One unknown item on a shelf does, and sets the time to 0.
TEST_F(Repair, TheShopRestocksOnlyIfAShelfHasAGap)
{
    const std::vector<ItemCount> shelf(6, {7, 1});
    save.shop = {.ReflashTime = 100,
                 .DailyItems_state = shelf,
                 .Items_storage = shelf,
                 .Items_event = shelf,
                 .Items_activity = shelf,
                 .BoughtGifts = {{Unknown, 1}},
                 .SellingGifts = {{1001}, {Unknown}, {2}}};
    Load();
    EXPECT_EQ(save.shop.ReflashTime, 100);
    EXPECT_EQ(save.shop.DailyItems_state.size(), 2u);
    EXPECT_THAT(save.shop.BoughtGifts, ElementsAre());
    EXPECT_THAT(save.shop.SellingGifts, ElementsAre(GiftAttr{1001}, GiftAttr{2}));

    save.shop.Items_event[3].x = Unknown;
    Load();
    EXPECT_EQ(save.shop.ReflashTime, 0);
}

// The sister track has rows 200 and 201, so its highest level is 1; row 1000 isn't part of it. An
// unknown order is replaced by an existing one and not just removed, so the event still has
// something to deliver.
TEST_F(Repair, EventsStayOnTheirTracksAndKeepAnOrder)
{
    save.branch = {
        .curBranchType = BranchType::Sister, .BranchLevel = 40, .BranchTaskId = 299, .BranchRewards = {1, 1, 5}};
    save.activity = {.ActivityType = 1, .ActivityLevel = -1, .Tasks = {{{Unknown}}}};
    Load();
    EXPECT_EQ(std::tie(save.branch.BranchLevel, save.branch.BranchTaskId), std::tuple(1, 201));
    EXPECT_THAT(save.branch.BranchRewards, ElementsAre(1));
    EXPECT_EQ(save.activity.ActivityLevel, 0);
    EXPECT_THAT(save.activity.Tasks, ElementsAre(ActivityTaskAttr{{1001}}));

    save.branch.BranchTaskId = 16; // every order delivered
    Load();
    EXPECT_EQ(save.branch.BranchTaskId, 16);

    save.branch.curBranchType = BranchType{INT_MAX};
    save.activity.ActivityType = INT_MAX;
    Load();
    EXPECT_EQ(save.branch.curBranchType, BranchType::Undefined);
    EXPECT_EQ(save.activity.ActivityType, 0);
}

// Of two orders or purchases with the same id the first stays. Ten gifts on sale shrink to two, as
// there are two gift rows.
TEST_F(Repair, ListsHoldNoMoreThanPlayCouldFill)
{
    save.orders.AllTasks = {{2}, {2, 100}, {1}};
    save.shop.BoughtGifts = {{1001, 1}, {1002, 1}, {1001, 1}};
    save.shop.SellingGifts.assign(10, {1});
    save.activity = {.ActivityType = 1, .Tasks = std::vector(100, ActivityTaskAttr{{1001}})};
    Load();
    EXPECT_THAT(save.orders.AllTasks, ElementsAre(GameTaskAttr{2}, GameTaskAttr{1}));
    EXPECT_THAT(save.shop.BoughtGifts, ElementsAre(ItemCount{1001, 1}, ItemCount{1002, 1}));
    EXPECT_THAT(save.shop.SellingGifts, ElementsAre(GiftAttr{1}, GiftAttr{1})) << "a slot for each gift";
    EXPECT_THAT(save.activity.Tasks.size(), testing::AllOf(testing::Ge(4u), testing::Lt(100u)))
        << "as many as play opens, and no more than a few";
}

// Gold appears as 50, 70 and 90 in three tables, so its bound is 90. All items share one bound,
// the 5 of the lottery's well, which is why the seed gets 5 although its own row gives 3. An id
// such as 77 that is neither a currency nor an item gets 0.
TEST(GrantLimitsTest, EachKindIsBoundByTheLargestCountOfAnyRow)
{
    constexpr int Gold = 1, Diamond = 2, Exp = 3, Energy = 4;
    FewRows tables;
    tables.Set<DRLevel>({{.Id = 1, .RewardItem_1 = Gold, .RewardItemNum_1 = 50}});
    tables.Set<DRGift>({{.Id = 1001, .Reward1 = Seed, .Reward1_Num = 3, .Reward2 = Diamond, .Reward2_Num = 500}});
    tables.Set<DRShop>({{.Id = 7, .ItemId = Diamond, .ItemNum = 900}});
    tables.Set<DRLottery>({{.Id = 0, .Reward = Well, .Reward_Num = 5}});
    tables.Set<DRBranchLevel>({{.Id = 200, .Ticket = Energy, .Ticket_Num = 30}});
    tables.Set<DRTask>({{.Id = 1, .RewardGold = 70, .RewardXp = 40}});
    tables.Set<DRTaskDaily>({{.Id = 1, .RewardGold = 90}});
    const GrantLimits limits(tables);
    const struct {
        int id, most;
    } cases[] = {{Gold, 90}, {Diamond, 900}, {Exp, 40}, {Energy, 30}, {Seed, 5}, {Unknown, 5}, {77, 0}};
    for (const auto& [id, most] : cases)
        EXPECT_EQ(limits.Most(id), most) << id;
}
