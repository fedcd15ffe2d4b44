#include "meta/economy/PendingRewards.h"

#include "board/BoardActivityManager.h"
#include "data/BoardRows.h"
#include "engine/core/Json.h"
#include "engine/runtime/SettingStore.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "meta/economy/GameManager.h"

#include <algorithm>

namespace Lumbrook {
namespace {

/// No table gives nearly as many, and a damaged count must not flood the reward bar.
constexpr int MostPieces = 999;

bool Payable(ItemCount reward)
{
    if (reward.x < GameConstant::FirstItemId)
        return reward.x > 0 && reward.y > 0;
    return Table<DRItem>().Has(reward.x) && reward.y > 0 && reward.y <= MostPieces;
}

void Give(ItemCount reward, GameMode board, std::optional<Vec3> from)
{
    if (board != GameMode::Activity || reward.x < GameConstant::FirstItemId)
        return GameMain::GameManager().Grant(reward, from);
    for (int piece = 0; piece < reward.y; ++piece)
        GameMain::BoardActivity().AddRewardItem(reward.x, true);
}

} // namespace

void PendingRewards::Init()
{
    GameComponent::Init();
    try {
        if (Game::Setting().Has(SettingKey))
            entries = FromJson<std::vector<Entry>>(Game::Setting().GetString(SettingKey));
    } catch (const Error& error) {
        Log("the saved {} are damaged and are dropped: {}", SettingKey, error.what());
        Game::Setting().KeepDamagedCopy();
        Save();
    }
    for (Entry& entry : entries) {
        std::erase_if(entry.Rewards, [](ItemCount reward) { return !Payable(reward); });
        leftovers.push_back(entry.ticket = NextTicket());
    }
}

void PendingRewards::PayLeftovers()
{
    for (const RewardTicket ticket : std::exchange(leftovers, {}))
        Pay(ticket);
}

RewardTicket PendingRewards::Add(std::vector<ItemCount> rewards, GameMode board)
{
    entries.push_back({std::move(rewards), board, NextTicket()});
    Save();
    return entries.back().ticket;
}

void PendingRewards::Pay(RewardTicket ticket, const std::vector<Vec3>& from)
{
    // Each reward leaves the list just before it is given, and the entry is looked up anew, because giving one may
    // earn more (experience brings a level) or write the save file (a bridge completes a task).
    for (size_t i = 0;; ++i) {
        const auto entry = std::ranges::find(entries, ticket, &Entry::ticket);
        if (entry == entries.end())
            return;
        if (entry->Rewards.empty()) {
            entries.erase(entry);
            return Save();
        }
        const ItemCount reward = entry->Rewards.front();
        entry->Rewards.erase(entry->Rewards.begin());
        Save();
        Give(reward, entry->Board, from.empty() ? std::nullopt : std::optional(from[std::min(i, from.size() - 1)]));
    }
}

void PendingRewards::Save() const
{
    // The next write takes this along with the records, so a file never shows a reward as both owed and paid.
    Game::Setting().SetString(SettingKey, ToJson(entries));
}

} // namespace Lumbrook
