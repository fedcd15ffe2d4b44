/*
 * Forces a loaded Progress into values that the tables know and that later sums can hold, and
 * works out the largest rewards that the tables grant. RepairProgress runs a Repair, which clamps
 * numbers and drops unknown or repeated entries instead of refusing the save. Its steps run in a
 * fixed order, since some read what earlier ones have mended, and it ends by making sure that a
 * player past the guide has an order and open tasks. GrantLimits is separate: its constructor
 * scans the reward tables once, and Most answers from the maxima kept.
 */
#include "data/ProgressRepair.h"

#include "data/Tables.h"
#include "engine/runtime/DataTable.h"
#include "framework/GameConstant.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace Lumbrook {

namespace {

// Bounds that no play reaches, and that leave the game's sums room to grow without overflowing.
constexpr int MostAmount = 1'000'000'000;
constexpr int MostCount = 1'000'000;
constexpr int MostBagSlots = 1'000;
constexpr float FarthestCamera = 1'000;
constexpr int64_t LatestTime = 315'537'897'599; // the end of the year 9999

constexpr int MostLockedCells = GameConstant::MaxCol; // as many as have a price
constexpr int FirstTask = 1;
constexpr int FirstOrder = 1;
constexpr int FirstActivityOrder = 1001;
// Finished tasks with ids from here on lie outside the story, and ReopenTasks doesn't follow them.
constexpr int BridgeTaskStart = 10000;
constexpr int GiftStart = 1000;
constexpr int FirstAreaReward = 1001;
constexpr int TasksPerTenReward = 10;
constexpr int ActivityTypes = 1;
constexpr int SignInDays = 7;
constexpr int DigChests = 5;
constexpr size_t DailyShelfSize = 2;
constexpr size_t FlashShelfSize = 6;
constexpr size_t ActivityOrderParts = 2;
constexpr size_t MostActivityOrders = 8; // no more than four are ever open together

void Limit(int& value, int least, int most)
{
    // std::clamp is undefined if the upper bound lies below the lower, so the lower one wins:
    // limits of 0 and -1, as for a track without rows, give 0.
    value = std::clamp(value, least, std::max(least, most));
}

void LimitAmounts(auto&... amounts)
{
    (Limit(amounts, 0, MostAmount), ...);
}

void LimitCounts(auto&... counts)
{
    (Limit(counts, 0, MostCount), ...);
}

void LimitTimes(auto&... times)
{
    ((times = std::clamp<int64_t>(times, 0, LatestTime)), ...);
}

template <class T>
void Truncate(std::vector<T>& list, size_t size)
{
    // The minimum keeps resize from growing a short list with blank entries.
    list.resize(std::min(list.size(), size));
}

/// Keeps the first entry of each id that passes the test, and says whether any entry was dropped.
template <class T>
bool KeepDistinct(std::vector<T>& entries, auto&& valid, auto&& idOf)
{
    // Captured by reference, so that copies of the predicate made inside the algorithm share one
    // set. With 9 unknown, {3, 9, 3} becomes {3} and the result is true.
    std::set<int> seen;
    return std::erase_if(entries,
                         [&](const T& entry) {
                             const int id = std::invoke(idOf, entry);
                             return !valid(id) || !seen.insert(id).second;
                         })
        > 0;
}

bool KeepDistinct(std::vector<int>& ids, auto&& valid)
{
    return KeepDistinct(ids, valid, std::identity{});
}

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// The counters go index for index with the entries, and start over if they don't.
void FitCounters(std::vector<int>& counters, const std::vector<ItemCount>& entries)
{
    // MostCount is only a filler that the loop below cuts down: entries with y of 3 and 5 start
    // over at {3, 5}, which is a full count.
    if (counters.size() != entries.size())
        counters.assign(entries.size(), MostCount);
    for (size_t i = 0; i < entries.size(); ++i)
        Limit(counters[i], 0, entries[i].y);
}

class Repair {
public:
    explicit Repair(const Engine::DataTableService& tables) : tables(tables) { }

    void All(Progress& progress, LostRecords lost) const
    {
        // User and Story come before Guide and Companions, which judge by the mended level and the
        // mended list of finished tasks.
        User(progress.user);
        // The answer is kept until the end, because whether tasks may be reopened depends on the
        // guide step, which isn't mended yet.
        const bool droppedOpenTask = Story(progress.task);
        Guide(progress, lost.guide);
        Companions(progress, lost.companions);
        Orders(progress.orders);
        Shop(progress.shop);
        Daily(progress.daily);
        Branch(progress.branch);
        Activity(progress.activity);
        Bag(progress.bag);
        for (CheckerItemData* board : {&progress.cells, &progress.branchCells, &progress.activityCells})
            Cells(board->Items);
        // Only unknown ids go from these lists; repeated ones stay.
        for (std::vector<int>* items : {&progress.bar.BottomItemIds, &progress.branchBar.BottomItemIds,
                                        &progress.activityBar.BottomItemIds, &progress.discovered.Items})
            std::erase_if(*items, [this](int id) { return !Has<DRItem>(id); });

        // The guide deals the first order and opens the first task; after it, nothing else would.
        if (progress.guide.GuideStep < NoviceGuideStep::TempEnd)
            return;
        if (progress.orders.AllTasks.empty() && Has<DRTaskMain>(FirstOrder))
            progress.orders.AllTasks.push_back({.Id = FirstOrder});
        // A dropped task may have been the only way on, so the open tasks are worked out again
        // even if others are left.
        if (progress.task.DoingTasks.empty() || droppedOpenTask)
            ReopenTasks(progress.task);
    }

private:
    template <class Row>
    const Row* Find(int id) const
    {
        return tables.Get<Row>().Find(id);
    }

    template <class Row>
    bool Has(int id) const
    {
        return Find<Row>(id) != nullptr;
    }

    /// How many rows have the ids first, first + 1 and so on without a gap.
    template <class Row>
    int RowsFrom(int first) const
    {
        // Counting stops at the first gap: with rows 1001, 1002 and 1004, a start at 1001 gives 2.
        int count = 0;
        while (Has<Row>(first + count))
            ++count;
        return count;
    }

    void User(UserData& user) const
    {
        LimitAmounts(user.Gold, user.Diamond, user.Energy, user.Exp);
        LimitTimes(user.EnergyTime, user.PlayTime);
        for (float* camera : {&user.CameraX, &user.CameraY})
            *camera = std::clamp(*camera, -FarthestCamera, FarthestCamera);
        // The level may be one above the number of rows: 30 rows allow levels 1 to 31.
        Limit(user.Level, 1, tables.Get<DRLevel>().Count() + 1);
    }

    /// Says whether an open task had to be dropped.
    bool Story(TaskData& story) const
    {
        // The finished tasks are mended first, since the reward count and the test of the open
        // tasks below rely on them.
        KeepDistinct(story.DoneTasks, [this](int id) { return Has<DRTask>(id); });
        LimitAmounts(story.StarNum);
        // One reward for every full ten finished tasks: 23 of them allow at most 2.
        Limit(story.TenRewardNum, 0, static_cast<int>(story.DoneTasks.size()) / TasksPerTenReward);
        Limit(story.AreaRewardNum, 0, RowsFrom<DRRewardTreasure>(FirstAreaReward));
        return KeepDistinct(story.DoingTasks,
                            [&](int id) { return Has<DRTask>(id) && !Contains(story.DoneTasks, id); });
    }

    void ReopenTasks(TaskData& story) const
    {
        const auto inStory = [](int id) { return id < BridgeTaskStart; };
        // With no story task finished, the story opens at its first task.
        if (std::ranges::none_of(story.DoneTasks, inStory))
            story.DoingTasks.push_back(FirstTask);
        // Gathers the successors of the finished tasks, whether or not they are done or open
        // already. Find can't give null here, because Story has kept only finished tasks that have
        // a row.
        for (const int done : story.DoneTasks)
            if (inStory(done))
                std::ranges::copy(Find<DRTask>(done)->NextTasks(), std::back_inserter(story.DoingTasks));
        // Sifts what was gathered: if 1 leads to 2, 2 leads to 3, and 1 and 2 are done, then 2 and
        // 3 were added and only 3 stays.
        Story(story);
    }

    // A guide that starts again empties the board and the story, so it must not for a player who is past it.
    static void Guide(Progress& progress, bool lost)
    {
        NoviceGuideStep& step = progress.guide.GuideStep;
        // A lost guide is judged afresh even if its step is within range.
        if (!lost && step >= NoviceGuideStep::First1 && step <= NoviceGuideStep::GuideAllDone)
            return;
        const bool hasPlayed = !progress.task.DoneTasks.empty() || progress.user.Level > 1;
        step = hasPlayed ? NoviceGuideStep::GuideAllDone : NoviceGuideStep::First1;
    }

    void Companions(Progress& progress, bool lost) const
    {
        RoleData& role = progress.role;
        // The companions are counted back from the story, one for each unlocking task that is
        // finished.
        if (lost)
            for (const int task : GameConstant::RoleUnlockTasks)
                role.UnlockNum += Contains(progress.task.DoneTasks, task) ? 1 : 0;
        // Must come before the resizes, where a negative number would turn into an enormous size.
        // Afterwards both lists have one entry per unlocked companion.
        Limit(role.UnlockNum, 0, GameConstant::MaxRoleNum);
        role.StarNums.resize(role.UnlockNum);
        role.Xps.resize(role.UnlockNum);
        for (int i = 0; i < role.UnlockNum; ++i) {
            // The operators apply from left to right: a sum of 1002 gives 2, then 2000, so the
            // stars are capped by the number of rows from id 2000 on.
            Limit(role.StarNums[i], 0, RowsFrom<DRRole>((GameConstant::FirstDailyRole + i) % 1000 * 1000));
            LimitAmounts(role.Xps[i]);
        }
    }

    void Orders(GameTaskData& orders) const
    {
        KeepDistinct(
            orders.AllTasks, [this](int id) { return Has<DRTaskMain>(id); }, &GameTaskAttr::Id);
        for (GameTaskAttr& order : orders.AllTasks)
            LimitTimes(order.Time);
        // An order without a row is replaced by a blank one, before the check of DailyRole below
        // looks at its id.
        if (!Has<DRTaskDaily>(orders.DailyTask.Id))
            orders.DailyTask = {};
        if (!Has<DRTaskTreasure>(orders.TreasureTask.Id))
            orders.TreasureTask = {};
        LimitTimes(orders.DailyTask.Time, orders.TreasureTask.Time);
        LimitCounts(orders.TaskDoneNum);
        Limit(orders.TreasureNum, 0, GameConstant::TreasureDayNum);
        // With neither a role nor a daily order, DailyRole stays 0; clamping would turn that 0
        // into FirstDailyRole.
        if (orders.DailyRole != 0 || orders.DailyTask.Id != 0)
            Limit(orders.DailyRole, GameConstant::FirstDailyRole,
                  GameConstant::FirstDailyRole + GameConstant::MaxRoleNum - 1);
    }

    void Shop(ShopData& shop) const
    {
        LimitTimes(shop.ReflashTime, shop.FreeEnergyTime);
        LimitCounts(shop.EnergyPurchaseNum_diamond);
        Limit(shop.EnergyPurchaseNum_ads, 0, GameConstant::ShopMaxWatchAdNum);
        Limit(shop.EnergyPurchaseNum_free, 0, GameConstant::ShopFreeEnergyNum);

        for (auto* shelf : {&shop.DailyItems_state, &shop.Items_storage, &shop.Items_event, &shop.Items_activity}) {
            // The shelves are told apart by address: DailyItems_state holds 2 entries, the other
            // three hold 6.
            const size_t size = shelf == &shop.DailyItems_state ? DailyShelfSize : FlashShelfSize;
            std::erase_if(*shelf, [this](ItemCount stock) { return !Has<DRShop>(stock.x); });
            Truncate(*shelf, size);
            for (ItemCount& stock : *shelf)
                Limit(stock.y, 0, GameConstant::ShopFlashMaxNum);
            if (shelf->size() < size)
                shop.ReflashTime = 0; // the shop restocks, as on a new day
        }

        // Each gift is on sale or waits in the queue, and a slot is only made for a gift, once.
        KeepDistinct(
            shop.BoughtGifts, [this](int id) { return Has<DRGift>(id); }, &ItemCount::x);
        // Slots with an id of GiftStart or below stay without a lookup; above it, the gift must
        // have a row.
        std::erase_if(shop.SellingGifts,
                      [this](const GiftAttr& slot) { return slot.GiftId > GiftStart && !Has<DRGift>(slot.GiftId); });
        Truncate(shop.SellingGifts, tables.Get<DRGift>().Count());
        for (GiftAttr& slot : shop.SellingGifts)
            LimitTimes(slot.LastTime);
    }

    void Daily(SignLotteryData& daily) const
    {
        LimitTimes(daily.SignTime, daily.InfiniteEnergyTime);
        LimitCounts(daily.LuckyFree, daily.LuckyAdsNum, daily.RewardAdsNum, daily.TreasureKeyNum);
        Limit(daily.SignDayNum, 0, SignInDays);
        KeepDistinct(daily.LuckyGots, [this](int cell) { return Has<DRLottery>(cell); });
        // Once a cell has been won, the day is at least 1. LuckyGots is sifted first, so unknown
        // cells don't count.
        Limit(daily.LuckyDay, daily.LuckyGots.empty() ? 0 : 1, MostCount);
        // Cuts surplus slots and fills missing ones with 0, so the list has exactly DigSlots
        // entries.
        daily.TreasureDone.resize(SignLotteryData::DigSlots);
        for (int& chest : daily.TreasureDone)
            Limit(chest, 0, DigChests);
    }

    void Track(int firstRow, int& level, std::vector<int>& claimed, std::vector<int>& claimedWithPass) const
    {
        // Levels and claims count from 0: a track of 30 rows allows 0 to 29, and a claim of 30 is
        // dropped. Without rows the level becomes 0 and the claims are emptied.
        const int levels = RowsFrom<DRBranchLevel>(firstRow);
        Limit(level, 0, levels - 1);
        for (std::vector<int>* claims : {&claimed, &claimedWithPass})
            KeepDistinct(*claims, [&](int claim) { return claim >= 0 && claim < levels; });
    }

    void Branch(BranchData& branch) const
    {
        if (branch.curBranchType < BranchType::Undefined || branch.curBranchType > BranchType::Pet)
            branch = {};
        // A type with the value 2 has its track from row 200 on and starts with task 201.
        const int firstRow = static_cast<int>(branch.curBranchType) * 100;
        // Ids from 0 to 99 count as finished and are kept without a lookup; others need a row, or
        // the branch goes back to its first task.
        const bool finished = branch.BranchTaskId >= 0 && branch.BranchTaskId < 100;
        if (!finished && !Has<DRBranchTask>(branch.BranchTaskId))
            branch.BranchTaskId = firstRow + 1;
        LimitAmounts(branch.BranchExp);
        LimitTimes(branch.BranchTime);
        Track(firstRow, branch.BranchLevel, branch.BranchRewards, branch.BranchTickets);
    }

    void Activity(ActivityData& activity) const
    {
        if (activity.ActivityType < 0 || activity.ActivityType > ActivityTypes)
            activity = {};
        for (ActivityTaskAttr& order : activity.Tasks) {
            std::erase_if(order.Items, [this](int part) { return !Has<DRTaskActivity>(part); });
            Truncate(order.Items, ActivityOrderParts);
        }
        // Comes after the parts are sifted, since an order may equal a blank one only once its
        // unknown parts are gone. It also comes before the cap, so blanks don't use up places.
        std::erase(activity.Tasks, ActivityTaskAttr{});
        Truncate(activity.Tasks, MostActivityOrders);
        // An activity that is on, with no order left, would have nothing to play, so it gets the
        // first order again. Type 0 gets none.
        if (activity.ActivityType != 0 && activity.Tasks.empty() && Has<DRTaskActivity>(FirstActivityOrder))
            activity.Tasks.push_back({.Items = {FirstActivityOrder}});
        LimitAmounts(activity.ActivityExp, activity.TaskNum);
        LimitTimes(activity.ActivityTime);
        // Shares the level table with the branches, but in steps of 1000: type 1 reads its track
        // from row 1000 on.
        Track(activity.ActivityType * 1000, activity.ActivityLevel, activity.ActivityRewards, activity.ActivityTickets);
    }

    void Bag(InventoryData& bag) const
    {
        std::erase_if(bag.Items, [this](const CheckerItemAttr& entry) { return !Has<DRItem>(entry.ItemId); });
        Truncate(bag.Items, MostBagSlots);
        for (CheckerItemAttr& entry : bag.Items) {
            // Pieces in the bag have no cover and no lock.
            entry.CheckerType = CheckerType::NormalChecker;
            Piece(entry);
        }
        // Measured after the list is sifted and cut, so that every piece left has an open slot:
        // with 12 pieces, an OpenNum of 8 rises to at least 12.
        Limit(bag.OpenNum, std::max(GameConstant::initInventoryNum, static_cast<int>(bag.Items.size())), MostBagSlots);
    }

    void Cells(std::vector<CheckerItemAttr>& cells) const
    {
        std::set<std::pair<int, int>> taken;
        std::erase_if(cells, [&](const CheckerItemAttr& cell) {
            // The place is claimed last, after the range and the item have passed, so a bad entry
            // can't push out a good one that follows for the same cell. Of two good ones the first
            // stays.
            return cell.Row < 0 || cell.Row >= GameConstant::MaxRow || cell.Col < 0 || cell.Col >= GameConstant::MaxCol
                || (cell.ItemId != 0 && !Has<DRItem>(cell.ItemId)) || !taken.emplace(cell.Row, cell.Col).second;
        });
        int locks = 0;
        for (CheckerItemAttr& cell : cells) {
            const bool covered =
                cell.CheckerType == CheckerType::SpiderNet || cell.CheckerType == CheckerType::PaperBox;
            // The count goes up only for locked cells, and those beyond MostLockedCells become
            // normal ones.
            const bool locked = cell.CheckerType == CheckerType::Locked && ++locks <= MostLockedCells;
            // A cover needs an item beneath it, so a SpiderNet over item 0 becomes a normal cell;
            // a lock may stand on an empty cell.
            if (!locked && (!covered || cell.ItemId == 0))
                cell.CheckerType = CheckerType::NormalChecker;
            Piece(cell);
        }
    }

    void Piece(CheckerItemAttr& piece) const
    {
        LimitTimes(piece.LeftColdTime);
        // Limited before the tests below, so a negative number counts as 0 there.
        LimitCounts(piece.SavedItemNum);
        if (piece.Drop_Num.empty() && piece.SavedItemNum == 0)
            return; // not set up yet
        // A box goes through two stages. With SavedItemNum at 0 its counters follow what it needs;
        // above 0 they follow the drops of the generator named by ChangeId. A piece that is no box
        // is looked up as a generator by its own id.
        const auto* box = Find<DRSpecialBox>(piece.ItemId);
        if (box && piece.SavedItemNum == 0)
            FitCounters(piece.Drop_Num, box->Needs());
        else if (const auto* generator = Find<DRResBox>(box ? box->ChangeId : piece.ItemId))
            FitCounters(piece.Drop_Num, generator->Drops());
        else
            piece.Drop_Num.clear(); // nothing counts for a piece that makes nothing
    }

    const Engine::DataTableService& tables;
};

} // namespace

// Feeds the rewards of a whole table to Note; rewardsOf turns a row into a list, whichever columns
// hold its rewards.
template <class Row>
void GrantLimits::NoteRows(const Engine::DataTableService& tables, auto&& rewardsOf)
{
    for (const Row& row : tables.Get<Row>().All())
        for (const ItemCount reward : rewardsOf(row))
            Note(reward);
}

void GrantLimits::Note(ItemCount reward)
{
    // An id of 0 or below grants nothing and must not leave an entry in mostByType.
    if (reward.x <= 0)
        return;
    // Pieces share a single maximum whatever their id, while other rewards have one per id.
    // Amounts of 50 and then 80 for the same id leave 80, as the largest single grant counts and
    // not the sum.
    int& most = reward.x >= GameConstant::FirstItemId ? mostPieces : mostByType[reward.x];
    most = std::max(most, reward.y);
}

// Most knows only the tables noted here: a new table with larger rewards has to be added, or the
// limit stays below what it grants.
GrantLimits::GrantLimits(const Engine::DataTableService& tables)
{
    const auto gold = static_cast<int>(RewardType::Gold), exp = static_cast<int>(RewardType::Exp);
    const auto listed = [](const auto& row) { return row.Rewards(); };
    NoteRows<DRLevel>(tables, listed);
    NoteRows<DRRole>(tables, listed);
    NoteRows<DRRewardTreasure>(tables, listed);
    NoteRows<DRGift>(tables, listed);
    NoteRows<DRSignIn>(tables, listed);
    // A level can pay twice, by its plain reward and by its ticket, and the two are noted as
    // separate grants.
    NoteRows<DRBranchLevel>(tables, [](const DRBranchLevel& row) {
        return std::vector<ItemCount>{{row.Reward, row.Reward_Num}, {row.Ticket, row.Ticket_Num}};
    });
    NoteRows<DRShop>(tables, [](const DRShop& row) { return std::vector<ItemCount>{{row.ItemId, row.ItemNum}}; });
    NoteRows<DRLottery>(tables, [](const DRLottery& row) {
        return std::vector<ItemCount>{{row.Reward, row.Reward_Num}};
    });
    // These rows hold bare amounts, so the reward ids for gold and exp are supplied here.
    NoteRows<DRTask>(tables, [=](const DRTask& row) {
        return std::vector<ItemCount>{{gold, row.RewardGold}, {exp, row.RewardXp}};
    });
    NoteRows<DRTaskDaily>(tables, [=](const DRTaskDaily& row) {
        return std::vector<ItemCount>{{gold, row.RewardGold}};
    });
}

// Gives 0 for a reward that no noted row grants. For a piece it gives the maximum over all pieces,
// not the one for that id.
int GrantLimits::Most(int rewardId) const
{
    if (rewardId >= GameConstant::FirstItemId)
        return mostPieces;
    const auto most = mostByType.find(rewardId);
    return most == mostByType.end() ? 0 : most->second;
}

// The tables must be loaded by now: ids are checked against their rows, so an empty table would
// make its entries look unknown and have them dropped.
void RepairProgress(Progress& progress, const Engine::DataTableService& tables, LostRecords lost)
{
    Repair(tables).All(progress, lost);
}

} // namespace Lumbrook
