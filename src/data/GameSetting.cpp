#include "data/GameSetting.h"

#include "data/ProgressRepair.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/runtime/SettingStore.h"

#include <algorithm>
#include <set>

namespace Lumbrook {

namespace {

template <class Visit>
void ForEachRecord(Progress& progress, Visit&& visit)
{
    visit(GameSetting::GuideDataKey, progress.guide);
    visit(GameSetting::TaskDataKey, progress.task);
    visit(GameSetting::UserDataKey, progress.user);
    visit(GameSetting::CheckerItemDataKey, progress.cells);
    visit(GameSetting::ShopDataKey, progress.shop);
    visit(GameSetting::RoleDataKey, progress.role);
    visit(GameSetting::CheckerNeedDataKey, progress.bar);
    visit(GameSetting::InventoryDataKey, progress.bag);
    visit(GameSetting::ItemShowDataKey, progress.discovered);
    visit(GameSetting::BranchCheckerItemDataKey, progress.branchCells);
    visit(GameSetting::BranchCheckerNeedDataKey, progress.branchBar);
    visit(GameSetting::ActivityCheckerItemDataKey, progress.activityCells);
    visit(GameSetting::ActivityCheckerNeedDataKey, progress.activityBar);
    visit(GameSetting::BranchDataKey, progress.branch);
    visit(GameSetting::ActivityDataKey, progress.activity);
    visit(GameSetting::SignLotteryDataKey, progress.daily);
    visit(GameSetting::GameTaskDataKey, progress.orders);
}

} // namespace

GameSetting::GameSetting(Engine::SettingStore& store, const Engine::DataTableService& tables)
    : store(store), tables(tables)
{
    store.beforeWrite = [this] { HandOver(); };
}

GameSetting::~GameSetting()
{
    store.beforeWrite = nullptr;
}

void GameSetting::AddReaders(std::map<std::string, std::function<bool(std::string_view)>, std::less<>>& readers)
{
    Progress progress;
    ForEachRecord(progress, [&]<class Record>(std::string_view key, Record&) {
        readers.emplace(key, [](std::string_view text) { return Engine::Reads<Record>(text); });
    });
}

// The store has chosen one moment and kept only records that read; a record that it lacks starts from its defaults.
void GameSetting::Init()
{
    GameSetting& self = Engine::The<GameSetting>();
    ForEachRecord(self.progress, [&]<class Record>(std::string_view key, Record& record) {
        record = self.store.Has(key) ? Engine::FromJson<Record>(self.store.GetString(key)) : Record{};
    });

    const auto& lost = self.store.Loaded().lost;
    const auto isLost = [&](std::string_view key) { return std::ranges::find(lost, key) != lost.end(); };
    RepairProgress(self.progress, self.tables, {.guide = isLost(GuideDataKey), .companions = isLost(RoleDataKey)});
    if (self.progress.discovered.Items.empty())
        self.progress.discovered.Items = {1101, 1102, 1103, 1104, 1105};

    self.loaded = true;
    // What the file holds, so that the next write replaces whatever was repaired, or lost and started anew.
    self.handedOver = RecordTexts();
    for (auto& [key, text] : self.handedOver)
        if (self.store.Has(key))
            text = self.store.GetString(key);
        else if (isLost(key))
            text.clear();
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
        ForEachRecord(Live(), [&](std::string_view key, const auto& record) { texts[key] = Engine::ToJson(record); });
    return texts;
}

void GameSetting::Save(std::string_view key, bool save)
{
    GameSetting& self = Engine::The<GameSetting>();
    if (!self.loaded)
        throw Engine::Error("{} is saved before it has been loaded", key);
    ForEachRecord(self.progress, [&](std::string_view recordKey, const auto& record) {
        if (recordKey == key)
            self.store.SetString(key, self.handedOver[recordKey] = Engine::ToJson(record));
    });
    if (save)
        self.store.Save();
}

void GameSetting::HandOver()
{
    if (loaded && beforeHandOver)
        beforeHandOver();
    for (const auto& [key, text] : RecordTexts())
        if (handedOver[key] != text)
            store.SetString(key, handedOver[key] = text);
}

} // namespace Lumbrook
