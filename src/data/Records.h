// The records that make up a player's progress. Every 64-bit field is a game time.
#pragma once

#include "engine/core/Fields.h"
#include "framework/Enums.h"
#include "framework/GameConstant.h"
#include "framework/ItemCount.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Lumbrook {

/// One cell of a board, or one entry of the bag.
struct CheckerItemAttr {
    int ItemId = 0; ///< 0 for none
    Lumbrook::CheckerType CheckerType = Lumbrook::CheckerType::Undefined;
    int Col = 0;
    int Row = 0;
    std::vector<int> Drop_Num; ///< what is left of each drop in the bag, or of each need of a waiting special box
    int64_t LeftColdTime = 0;  ///< when a generator's recharge began, or when a chest will be open
    int SavedItemNum = 0;      ///< the stock
    FIELDS(ItemId, CheckerType, Col, Row, Drop_Num, LeftColdTime, SavedItemNum)

    bool operator==(const CheckerItemAttr&) const = default;
};

/// One gift slot of the shop.
struct GiftAttr {
    int GiftId = 0;       ///< above 1000 the gift on sale, else the type that waits for its next offer
    int64_t LastTime = 0; ///< when the offer ends, or the wait
    FIELDS(GiftId, LastTime)

    bool operator==(const GiftAttr&) const = default;
};

/// One order of the main board.
struct GameTaskAttr {
    int Id = 0;       ///< 0 for none
    int64_t Time = 0; ///< when a dismissed main order returns, a daily order expires or a treasure order was dealt
    FIELDS(Id, Time)

    bool operator==(const GameTaskAttr&) const = default;
};

/// One order of the activity.
struct ActivityTaskAttr {
    std::vector<int> Items; ///< rows of TaskActivity
    FIELDS(Items)

    bool operator==(const ActivityTaskAttr&) const = default;
};

/// What rewards the wallet holds, of those that a record which came back older than the wallet, or lost, would pay
/// again: a record and what it paid then come from one moment. An owed reward carries its own until it is paid.
struct Receipts {
    std::vector<int> Tasks; ///< the story tasks done and paid, bridges too, in the order of payment
    int TenChests = 0;      ///< the ten-task chests claimed
    int AreaChests = 0;     ///< the area chests claimed
    FIELDS(Tasks, TenChests, AreaChests)

    bool Empty() const { return Tasks.empty() && TenChests == 0 && AreaChests == 0; }
    bool Holds(int task) const { return std::ranges::count(Tasks, task) > 0; }
    /// Whether every receipt of the other is among these.
    bool Cover(const Receipts& other) const
    {
        return std::ranges::all_of(other.Tasks, [this](int task) { return Holds(task); })
            && other.TenChests <= TenChests && other.AreaChests <= AreaChests;
    }
    void Add(const Receipts& other)
    {
        for (const int task : other.Tasks)
            if (!Holds(task))
                Tasks.push_back(task);
        TenChests = std::max(TenChests, other.TenChests);
        AreaChests = std::max(AreaChests, other.AreaChests);
    }

    bool operator==(const Receipts&) const = default;
};

struct UserData {
    int Gold = 0;
    int Diamond = 20;
    int Energy = GameConstant::MaxEnergy;
    int64_t EnergyTime = 0; ///< regeneration is counted from here
    int Level = 1;
    int Exp = 0; ///< within the level
    float CameraX = GameConstant::InitCameraX;
    float CameraY = GameConstant::InitCameraY;
    int64_t PlayTime = 0; ///< the last check for a new day
    /// The purchases rewarded, the latest last: the store controller's list, kept with the wallet that their rewards
    /// went into, so that the two always come from one moment. The build before lacks it.
    std::vector<std::string> Purchases;
    /// What the rewards above were paid for. The build before lacks it.
    Lumbrook::Receipts Paid;
    FIELDS(Gold, Diamond, Energy, EnergyTime, Level, Exp, CameraX, CameraY, PlayTime, Purchases, Paid)
};

struct GuideData {
    NoviceGuideStep GuideStep = NoviceGuideStep::First1;
    int Step8_num = 0;
    FIELDS(GuideStep, Step8_num)
};

/// The story.
struct TaskData {
    std::vector<int> DoneTasks; ///< in the order of completion
    std::vector<int> DoingTasks;
    int TenRewardNum = 0;  ///< ten-task rewards claimed
    int AreaRewardNum = 0; ///< area rewards claimed
    int StarNum = 0;
    /// Open tasks that pay nothing when they are done: the story came back older than the wallet, which may hold their
    /// rewards already.
    std::vector<int> Withheld;
    FIELDS(DoneTasks, DoingTasks, TenRewardNum, AreaRewardNum, StarNum, Withheld)
};

/// A board's cells.
struct CheckerItemData {
    std::vector<CheckerItemAttr> Items;
    /// Once the board has been set up from its layout, an empty list is a board that the player has emptied. Older
    /// saves lack it, and set up the boards that they hold cells for.
    bool Dealt = false;
    FIELDS(Items, Dealt)
};

/// A board's reward bar.
struct CheckerNeedData {
    int64_t GameTime = 0;
    int curMergeNum = 0;
    std::vector<int> BottomItemIds; ///< oldest first
    FIELDS(GameTime, curMergeNum, BottomItemIds)
};

/// The four shelves pair a Shop row with the purchases left.
struct ShopData {
    int64_t ReflashTime = 0; ///< the last daily refresh
    std::vector<ItemCount> DailyItems_state;
    std::vector<ItemCount> Items_storage;
    std::vector<ItemCount> Items_event;
    std::vector<ItemCount> Items_activity;
    int EnergyPurchaseNum_diamond = 0;
    int EnergyPurchaseNum_ads = 0;
    int EnergyPurchaseNum_free = 0;
    int64_t FreeEnergyTime = 0;         ///< when the next free pack is ready
    std::vector<ItemCount> BoughtGifts; ///< the queue of gifts to offer again, each with its type
    std::vector<GiftAttr> SellingGifts;
    FIELDS(ReflashTime, DailyItems_state, Items_storage, Items_event, Items_activity, EnergyPurchaseNum_diamond,
           EnergyPurchaseNum_ads, EnergyPurchaseNum_free, FreeEnergyTime, BoughtGifts, SellingGifts)
};

/// The lists have an entry for each unlocked companion.
struct RoleData {
    int UnlockNum = 0;
    std::vector<int> StarNums;
    std::vector<int> Xps;
    FIELDS(UnlockNum, StarNums, Xps)
};

/// The bag.
struct InventoryData {
    std::vector<CheckerItemAttr> Items;
    int OpenNum = GameConstant::initInventoryNum;
    FIELDS(Items, OpenNum)
};

struct ItemShowData {
    std::vector<int> Items; ///< in the order of discovery
    FIELDS(Items)
};

struct BranchData {
    BranchType curBranchType = BranchType::Undefined;
    int64_t ActivityTime = 0;
    int ActivityGiftId = 0;
    int BranchLevel = 0;
    int BranchExp = 0;
    int BranchTaskId = 0;           ///< the current order, or below 100 after the last
    int64_t BranchTime = 0;         ///< when the branch ends
    int BoughtTicket = 0;           ///< 1 with the pass
    std::vector<int> BranchRewards; ///< the levels whose free reward is claimed
    std::vector<int> BranchTickets; ///< the levels whose pass reward is claimed
    FIELDS(curBranchType, ActivityTime, ActivityGiftId, BranchLevel, BranchExp, BranchTaskId, BranchTime, BoughtTicket,
           BranchRewards, BranchTickets)
};

struct ActivityData {
    int ActivityType = 0; ///< 0 for none
    int ActivityLevel = 0;
    int ActivityExp = 0;
    std::vector<ActivityTaskAttr> Tasks;
    int TaskNum = 0;                  ///< batches of orders dealt
    int64_t ActivityTime = 0;         ///< when the activity ends
    int BoughtTicket = 0;             ///< 1 with the pass
    std::vector<int> ActivityRewards; ///< the levels whose free reward is claimed
    std::vector<int> ActivityTickets; ///< the levels whose pass reward is claimed
    FIELDS(ActivityType, ActivityLevel, ActivityExp, Tasks, TaskNum, ActivityTime, BoughtTicket, ActivityRewards,
           ActivityTickets)
};

/// The daily features.
struct SignLotteryData {
    static constexpr int DigSlots = 5;

    int SignDayNum = 0;
    int64_t SignTime = 0;
    std::vector<int> LuckyGots; ///< the cells won on today's wheel
    int LuckyFree = 0;          ///< today's draws without an ad
    int LuckyDay = 0;           ///< wheels started so far
    int LuckyAdsNum = 0;        ///< today's draws for an ad
    int64_t GiftTime = 0;
    int RewardAdsNum = 0; ///< today's ads at dig spots
    int TreasureKeyNum = 0;
    std::vector<int> TreasureDone;  ///< the chest found in each dig slot today, or 0
    int64_t InfiniteEnergyTime = 0; ///< when infinite energy ends
    int LockedCheckerNum = 0;
    FIELDS(SignDayNum, SignTime, LuckyGots, LuckyFree, LuckyDay, LuckyAdsNum, GiftTime, RewardAdsNum, TreasureKeyNum,
           TreasureDone, InfiniteEnergyTime, LockedCheckerNum)
};

/// The orders of the main board.
struct GameTaskData {
    std::vector<GameTaskAttr> AllTasks; ///< the main orders
    int TreasureNum = 0;                ///< treasure orders delivered today
    GameTaskAttr TreasureTask;
    int TaskDoneNum = 0; ///< main orders delivered since the last daily order
    GameTaskAttr DailyTask;
    int DailyRole = 0; ///< whose the daily order is, or 0 before the first
    FIELDS(AllTasks, TreasureNum, TreasureTask, TaskDoneNum, DailyTask, DailyRole)
};

/// One whole saved game.
/// One list of rewards that the player has earned but not yet received, and the board that its items go to.
struct OwedReward {
    std::vector<ItemCount> Rewards;
    GameMode Board = GameMode::Normal;
    /// Not a reward but the lack of one, as the build before wrote it: the story task that pays nothing when it is
    /// done. It is read into the story's own list, and this build leaves it 0.
    int Withheld = 0;
    /// What the rewards pay for. It moves into the wallet with the first of them that is paid.
    Receipts For;
    FIELDS(Rewards, Board, Withheld, For)
};

struct Progress {
    GuideData guide;
    TaskData task;
    UserData user;
    CheckerItemData cells;
    ShopData shop;
    RoleData role;
    CheckerNeedData bar;
    InventoryData bag;
    ItemShowData discovered;
    CheckerItemData branchCells;
    CheckerNeedData branchBar;
    CheckerItemData activityCells;
    CheckerNeedData activityBar;
    BranchData branch;
    ActivityData activity;
    SignLotteryData daily;
    GameTaskData orders;
};

} // namespace Lumbrook
