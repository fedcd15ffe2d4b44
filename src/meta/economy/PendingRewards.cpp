#include "meta/economy/PendingRewards.h"

#include "board/BoardActivityManager.h"
#include "data/BoardRows.h"
#include "data/ProgressRepair.h"
#include "data/RewardRows.h"
#include "data/TaskRows.h"
#include "engine/core/Json.h"
#include "engine/runtime/SettingStore.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "meta/economy/GameManager.h"
#include "meta/events/TimedEvent.h"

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
    // Only in a mix of two moments can the list be older than the wallet that its last payment went into: then it
    // would pay again, so it starts empty, which costs at most that last write.
    const auto& older = Game::Setting().Loaded().older;
    if (std::ranges::find(older, SettingKey) != older.end()) {
        Log("the saved {} are older than what they were paid into, and are dropped", SettingKey);
        Save();
    } else if (Game::Setting().Has(SettingKey))
        entries = FromJson<std::vector<Entry>>(Game::Setting().GetString(SettingKey));

    // No more than the game could have owed: a damaged or edited count must not flood the reward bar.
    const GrantLimits limits(Game::DataTable());
    const auto mostTickets = static_cast<size_t>(Table<DRLevel>().Count() + Table<DRTask>().Count() + OtherTickets);
    entries.resize(std::min(entries.size(), mostTickets));
    for (Entry& entry : entries) {
        entry.Rewards.resize(std::min(entry.Rewards.size(), MostRewards));
        for (ItemCount& reward : entry.Rewards)
            reward.y = std::min(reward.y, Payable(reward) ? limits.Most(reward.x) : 0);
        std::erase_if(entry.Rewards, [](ItemCount reward) { return reward.y <= 0; });
        leftovers.push_back(entry.ticket = NextTicket());
    }
}

bool PendingRewards::Reads(std::string_view text)
{
    return Engine::Reads<std::vector<Entry>>(text);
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

RewardTicket PendingRewards::Add(std::vector<ItemCount> rewards, GameMode board)
{
    entries.push_back({std::move(rewards), board, NextTicket()});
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
    if (entry->Rewards.empty()) {
        entries.erase(entry);
        Save();
        return 0;
    }
    const ItemCount reward = entry->Rewards.front();
    entry->Rewards.erase(entry->Rewards.begin());
    Save();
    Give(reward, entry->Board, from);
    return reward.x < GameConstant::FirstItemId ? 1 : std::max(reward.y, 1);
}

void PendingRewards::HandOver()
{
    // Each write takes this along with the records, so a file never shows a reward as both owed and paid.
    if (std::exchange(unsaved, false))
        Game::Setting().SetString(SettingKey, ToJson(entries));
}

} // namespace Lumbrook
