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

void GameSetting::Init()
{
    GameSetting& self = Engine::The<GameSetting>();
    self.restored.clear();
    self.lost.clear();
    std::set<std::string_view> damaged;
    ForEachRecord(self.progress, [&]<class Record>(std::string_view key, Record& record) {
        record = {};
        if (!self.store.Has(key))
            return;
        try {
            record = Engine::FromJson<Record>(self.store.GetString(key));
            return;
        } catch (const Engine::Error& error) {
            Engine::Log("the saved {} is damaged: {}", key, error.what());
            damaged.insert(key);
        }
        try {
            if (const auto copy = self.store.GetBackupString(key)) {
                record = Engine::FromJson<Record>(*copy);
                Engine::Log("{} is taken from the backup", key);
                self.restored.push_back(key);
                return;
            }
        } catch (const Engine::Error& error) {
            Engine::Log("the backup's {} is damaged too: {}", key, error.what());
        }
        record = {};
        Engine::Log("{} starts from its defaults", key);
        self.lost.push_back(key);
    });
    if (!damaged.empty())
        self.store.KeepDamagedCopy();

    const auto isLost = [&](std::string_view key) { return std::ranges::find(self.lost, key) != self.lost.end(); };
    RepairProgress(self.progress, self.tables, {.guide = isLost(GuideDataKey), .companions = isLost(RoleDataKey)});
    if (self.progress.discovered.Items.empty())
        self.progress.discovered.Items = {1101, 1102, 1103, 1104, 1105};

    self.loaded = true;
    // What the file holds, so that the next write replaces whatever was damaged or repaired.
    self.handedOver = RecordTexts();
    for (auto& [key, text] : self.handedOver)
        if (self.store.Has(key))
            text = self.store.GetString(key);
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
