#include "meta/economy/PendingRewards.h"

#include "board/BoardActivityManager.h"
#include "data/BoardRows.h"
#include "data/GameSetting.h"
#include "data/ProgressRepair.h"
#include "data/RewardRows.h"
#include "data/SavedRecords.h"
#include "data/TaskRows.h"
#include "engine/core/Json.h"
#include "engine/runtime/SettingStore.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "meta/economy/GameManager.h"
#include "meta/events/TimedEvent.h"
#include "meta/story/TaskManager.h"

#include <algorithm>

namespace Lumbrook {
namespace {

/// Beside one ticket for each level and each story task, whose pop-ups can queue: those of the forms that are open
/// at once, and the activity's prizes on their way.
constexpr int OtherTickets = 16;
/// A track's free and pass rewards for every one of its levels.
constexpr size_t MostRewards = 2 * TimedEvent::MaxBranchLevel;
/// A large sum comes over a few frames, so that none is held and a quit is heard at once.
constexpr int PiecesPerFrame = 200;

/// Whether every reward goes to the wallet that keeps the receipts, so that they tell whether it was paid.
bool IntoTheWalletAlone(const OwedReward& owed)
{
    return std::ranges::all_of(owed.Rewards, [](ItemCount reward) {
        using enum RewardType;
        const auto type = static_cast<RewardType>(reward.x);
        return type == Gold || type == Diamond || type == Exp || type == Energy;
    });
}

bool Payable(ItemCount reward)
{
    return reward.x < GameConstant::FirstItemId || Table<DRItem>().Has(reward.x);
}

void Give(ItemCount reward, GameMode board, std::optional<Vec3> from)
{
    if (board != GameMode::Activity || reward.x < GameConstant::FirstItemId)
        return GameMain::GameManager().Grant(reward, from);
    for (int piece = 0; piece < reward.y; ++piece)
        GameMain::BoardActivity().AddRewardItem(reward.x, false);
    GameMain::BoardActivity().SaveRewardItem();
}

} // namespace

void PendingRewards::Init()
{
    GameComponent::Init();
    // The store keeps only what reads, from one moment with the records, so that what is owed and what was paid agree.
    if (Game::Setting().Has(OwedRewardsKey))
        for (OwedReward& owed : FromJson<std::vector<OwedReward>>(Game::Setting().GetString(OwedRewardsKey)))
            entries.push_back({std::move(owed)});

    // No more than the game could have owed: a damaged or edited count must not flood the reward bar.
    const GrantLimits limits(Game::DataTable());
    const auto mostTickets = static_cast<size_t>(Table<DRLevel>().Count() + Table<DRTask>().Count() + OtherTickets);
    entries.resize(std::min(entries.size(), mostTickets));
    for (Entry& entry : entries) {
        std::vector<ItemCount>& rewards = entry.owed.Rewards;
        rewards.resize(std::min(rewards.size(), MostRewards));
        for (ItemCount& reward : rewards)
            reward.y = std::min(reward.y, Payable(reward) ? limits.Most(reward.x) : 0);
        std::erase_if(rewards, [](ItemCount reward) { return reward.y <= 0; });
        entry.ticket = NextTicket();
        leftovers.push_back(entry.ticket);
    }
    // The build before kept the story's withheld tasks here, as entries that pay nothing: the story keeps them now.
    const auto withheld = [](const Entry& entry) { return entry.owed.Withheld != 0; };
    for (const Entry& entry : entries)
        if (withheld(entry) && Table<DRTask>().Has(entry.owed.Withheld))
            GameMain::TaskManager().Withhold(entry.owed.Withheld);
    if (std::erase_if(entries, withheld) > 0)
        Save();
}

void SettleOlderOwed()
{
    GameMain::Pending().SettleOlder();
}

void SettleOwedByReceipts(const Receipts& paid)
{
    GameMain::Pending().SettleByReceipts(paid);
}

Receipts OwedReceipts()
{
    return GameMain::Pending().Owed();
}

// The list came back older than the wallet that its payments went into: each of its rewards may have been paid since.
// They count as paid, which costs at most what the last writes still owed.
void PendingRewards::SettleOlder()
{
    // What the wallet has no receipt for would pay again unless it counts as paid. What has a receipt, and pays into
    // the wallet alone, is owed just when the wallet lacks the receipt, and the receipts settle it; but pieces go to a
    // reward bar that may be newer than the receipts.
    const bool receipts = GameSetting::WalletKeepsReceipts();
    const auto erased = std::erase_if(entries, [&](Entry& entry) {
        if (receipts && !entry.owed.For.Empty() && IntoTheWalletAlone(entry.owed))
            return false;
        MoveReceipts(entry.owed);
        return true;
    });
    if (erased == 0)
        return;
    Log("the owed rewards are older than the wallet: they count as paid");
    std::erase_if(leftovers,
                  [this](RewardTicket ticket) { return std::ranges::count(entries, ticket, &Entry::ticket) == 0; });
    Save();
}

void PendingRewards::SettleByReceipts(const Receipts& paid)
{
    const auto erased = std::erase_if(
        entries, [&](const Entry& entry) { return !entry.owed.For.Empty() && paid.Cover(entry.owed.For); });
    if (erased == 0)
        return;
    Log("the wallet was paid already what {} of the owed rewards are for: they count as paid", erased);
    std::erase_if(leftovers,
                  [this](RewardTicket ticket) { return std::ranges::count(entries, ticket, &Entry::ticket) == 0; });
    Save();
}

Receipts PendingRewards::Owed() const
{
    Receipts owed;
    for (const Entry& entry : entries)
        owed.Add(entry.owed.For);
    return owed;
}

void PendingRewards::MoveReceipts(OwedReward& owed)
{
    if (owed.For.Empty())
        return;
    GameSetting::CurUserData().Paid.Add(std::exchange(owed.For, {}));
    GameSetting::SaveUser();
}

void PendingRewards::PayLeftovers()
{
    Start(PayInTurn());
}

Routine PendingRewards::PayInTurn()
{
    int budget = PiecesPerFrame;
    for (size_t next = 0; next < leftovers.size(); ++next)
        while (const int pieces = PayNext(leftovers[next], std::nullopt))
            if ((budget -= pieces) <= 0) {
                co_await NextFrame{};
                budget = PiecesPerFrame;
            }
    leftovers.clear();
}

RewardTicket PendingRewards::Add(std::vector<ItemCount> rewards, GameMode board, Receipts paid)
{
    entries.push_back({{.Rewards = std::move(rewards), .Board = board, .For = std::move(paid)}, NextTicket()});
    Save();
    return entries.back().ticket;
}

void PendingRewards::Pay(RewardTicket ticket, const std::vector<Vec3>& from)
{
    for (size_t i = 0;; ++i)
        if (PayNext(ticket, from.empty() ? std::nullopt : std::optional(from[std::min(i, from.size() - 1)])) == 0)
            return;
}

int PendingRewards::PayNext(RewardTicket ticket, std::optional<Vec3> from)
{
    // The reward leaves the list just before it is given, and the entry is looked up anew each time, because giving
    // one may earn more (experience brings a level) or write the save file (a bridge completes a task).
    const auto entry = std::ranges::find(entries, ticket, &Entry::ticket);
    if (entry == entries.end())
        return 0;
    std::vector<ItemCount>& rewards = entry->owed.Rewards;
    // The receipts go with the first reward, into the wallet that it goes to, so that a wallet that holds any of the
    // rewards holds them: an older list beside it then counts as paid what it owes for them, which loses at most the
    // rest of them and pays none twice.
    MoveReceipts(entry->owed);
    if (rewards.empty()) {
        entries.erase(entry);
        Save();
        return 0;
    }
    const ItemCount reward = rewards.front();
    rewards.erase(rewards.begin());
    Save();
    Give(reward, entry->owed.Board, from);
    return reward.x < GameConstant::FirstItemId ? 1 : std::max(reward.y, 1);
}

void PendingRewards::HandOver()
{
    // Each write takes this along with the records, so a file never shows a reward as both owed and paid.
    if (!std::exchange(unsaved, false))
        return;
    std::vector<OwedReward> owed;
    for (const Entry& entry : entries)
        owed.push_back(entry.owed);
    Game::Setting().SetString(OwedRewardsKey, ToJson(owed));
}

} // namespace Lumbrook
