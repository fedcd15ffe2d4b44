#include "data/GameSetting.h"

#include "data/ProgressRepair.h"
#include "data/SavedRecords.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/runtime/SettingStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Lumbrook {

GameSetting::GameSetting(Engine::SettingStore& store, const Engine::DataTableService& tables)
    : store(store), tables(tables)
{
    store.beforeWrite = [this] { HandOver(); };
}

GameSetting::~GameSetting()
{
    store.beforeWrite = nullptr;
}

// The store has chosen one moment and kept only records that read; a record that it lacks starts from its defaults.
void GameSetting::Init()
{
    GameSetting& self = Engine::The<GameSetting>();
    ForEachRecord(self.progress, [&]<class Record>(const RecordFacts& facts, Record& record) {
        record = self.store.Has(facts.key) ? Engine::FromJson<Record>(self.store.GetString(facts.key)) : Record{};
    });

    const auto& lost = self.store.Loaded().lost;
    const auto isLost = [&](std::string_view key) { return std::ranges::find(lost, key) != lost.end(); };
    RepairProgress(self.progress, self.tables, {.guide = isLost(GuideDataKey), .companions = isLost(RoleDataKey)});
    if (self.progress.discovered.Items.empty())
        self.progress.discovered.Items = {1101, 1102, 1103, 1104, 1105};

    self.FollowTheWallet();
    self.receipts = self.store.Has(UserDataKey)
        && nlohmann::json::parse(self.store.GetString(UserDataKey), nullptr, false).contains("Paid");

    self.loaded = true;
    // What the file holds, so that the next write replaces whatever was repaired, or lost and started anew.
    self.handedOver = RecordTexts();
    for (auto& [key, text] : self.handedOver)
        if (self.store.Has(key))
            text = self.store.GetString(key);
        else if (isLost(key))
            text.clear();
}

bool GameSetting::Older(std::string_view key)
{
    const auto& older = Engine::The<GameSetting>().store.Loaded().older;
    return std::ranges::find(older, key) != older.end();
}

bool GameSetting::NewerThanTheWallet(std::string_view key)
{
    const auto& givers = Engine::The<GameSetting>().store.Loaded().givers;
    const auto record = givers.find(key), wallet = givers.find(UserDataKey);
    return record != givers.end() && wallet != givers.end() && record->second < wallet->second;
}

void GameSetting::ResetBranchCheckerItem()
{
    CurBranchCheckerItemData() = {};
    SaveBranchCheckerItem();
}

void GameSetting::ResetBranchCheckerNeed()
{
    CurBranchCheckerNeedData() = {};
    SaveBranchCheckerNeed();
}

void GameSetting::ResetActivityCheckerItem()
{
    CurActivityCheckerItemData() = {};
    SaveActivityCheckerItem();
}

void GameSetting::ResetActivityCheckerNeed()
{
    CurActivityCheckerNeedData() = {};
    SaveActivityCheckerNeed();
}

void GameSetting::ResetSignLottery()
{
    SignLotteryData& daily = CurSignLotteryData();
    daily.LuckyFree = daily.LuckyAdsNum = daily.RewardAdsNum = daily.TreasureKeyNum = 0;
    daily.LuckyGots.clear();
    daily.TreasureDone.assign(SignLotteryData::DigSlots, 0);
    SaveSignLottery();
}

std::map<std::string_view, std::string> GameSetting::RecordTexts()
{
    std::map<std::string_view, std::string> texts;
    if (Engine::The<GameSetting>().loaded)
        ForEachRecord(Live(),
                      [&](const RecordFacts& facts, const auto& record) { texts[facts.key] = Engine::ToJson(record); });
    return texts;
}

void GameSetting::Save(std::string_view key, bool save)
{
    GameSetting& self = Engine::The<GameSetting>();
    if (!self.loaded)
        throw Engine::Error("{} is saved before it has been loaded", key);
    ForEachRecord(self.progress, [&](const RecordFacts& facts, const auto& record) {
        if (facts.key == key)
            self.store.SetString(key, self.handedOver[facts.key] = Engine::ToJson(record));
    });
    if (save)
        self.store.Save();
}

// The wallet's copy of the purchases rewarded is the one that counts: whichever of the files the start took it from,
// the purchases that it names are the ones whose rewards it holds. A wallet of the build before has none, and leaves
// the store's list as it is.
void GameSetting::FollowTheWallet()
{
    if (store.Has(UserDataKey)
        && nlohmann::json::parse(store.GetString(UserDataKey), nullptr, false).contains("Purchases"))
        store.SetString(RewardedPurchasesKey, Engine::ToJson(progress.user.Purchases));
}

void GameSetting::HandOver()
{
    if (loaded && beforeHandOver)
        beforeHandOver();
    if (loaded && store.Has(RewardedPurchasesKey)) {
        try {
            progress.user.Purchases = Engine::FromJson<std::vector<std::string>>(store.GetString(RewardedPurchasesKey));
        } catch (const Engine::Error&) {
            // it reads, or the start wouldn't have kept it
        }
    }
    for (const auto& [key, text] : RecordTexts())
        if (handedOver[key] != text)
            store.SetString(key, handedOver[key] = text);
}

} // namespace Lumbrook
