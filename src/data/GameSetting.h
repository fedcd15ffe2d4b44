// The player's progress as live records, which managers change in place, and its way to and from the settings store.
#pragma once

#include "data/Records.h"
#include "data/SavedRecords.h"
#include "engine/core/Living.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DataTableService;
class SettingStore;
} // namespace Engine

namespace Lumbrook {

/// The App owns the one object; the static functions reach it for as long as it lives.
/// Before any write of the store, every record that has changed is handed over, so a file is one moment of the game.
class GameSetting {
public:
    // The keys of the records, from the table of the save.
    static constexpr auto GuideDataKey = KeyOf(&Progress::guide);
    static constexpr auto TaskDataKey = KeyOf(&Progress::task);
    static constexpr auto UserDataKey = KeyOf(&Progress::user);
    static constexpr auto CheckerItemDataKey = KeyOf(&Progress::cells);
    static constexpr auto ShopDataKey = KeyOf(&Progress::shop);
    static constexpr auto RoleDataKey = KeyOf(&Progress::role);
    static constexpr auto CheckerNeedDataKey = KeyOf(&Progress::bar);
    static constexpr auto InventoryDataKey = KeyOf(&Progress::bag);
    static constexpr auto ItemShowDataKey = KeyOf(&Progress::discovered);
    static constexpr auto BranchCheckerItemDataKey = KeyOf(&Progress::branchCells);
    static constexpr auto BranchCheckerNeedDataKey = KeyOf(&Progress::branchBar);
    static constexpr auto ActivityCheckerItemDataKey = KeyOf(&Progress::activityCells);
    static constexpr auto ActivityCheckerNeedDataKey = KeyOf(&Progress::activityBar);
    static constexpr auto BranchDataKey = KeyOf(&Progress::branch);
    static constexpr auto ActivityDataKey = KeyOf(&Progress::activity);
    static constexpr auto SignLotteryDataKey = KeyOf(&Progress::daily);
    static constexpr auto GameTaskDataKey = KeyOf(&Progress::orders);

    /// Runs just before that hand-over, for whoever holds progress outside the records, as the open board does.
    std::function<void()> beforeHandOver;

    GameSetting(Engine::SettingStore& store, const Engine::DataTableService& tables);
    ~GameSetting();
    GameSetting(const GameSetting&) = delete;
    GameSetting& operator=(const GameSetting&) = delete;

    /// Loads the records and repairs them against the tables, which must be loaded.
    static void Init();

    static GuideData& CurGuideData() { return Live().guide; }
    static TaskData& CurTaskData() { return Live().task; }
    static UserData& CurUserData() { return Live().user; }
    static CheckerItemData& CurCheckerItemData() { return Live().cells; }
    static ShopData& CurShopData() { return Live().shop; }
    static RoleData& CurRoleData() { return Live().role; }
    static CheckerNeedData& CurCheckerNeedData() { return Live().bar; }
    static InventoryData& CurInventoryData() { return Live().bag; }
    static ItemShowData& CurItemShowData() { return Live().discovered; }
    static CheckerItemData& CurBranchCheckerItemData() { return Live().branchCells; }
    static CheckerNeedData& CurBranchCheckerNeedData() { return Live().branchBar; }
    static CheckerItemData& CurActivityCheckerItemData() { return Live().activityCells; }
    static CheckerNeedData& CurActivityCheckerNeedData() { return Live().activityBar; }
    static BranchData& CurBranchData() { return Live().branch; }
    static ActivityData& CurActivityData() { return Live().activity; }
    static SignLotteryData& CurSignLotteryData() { return Live().daily; }
    static GameTaskData& CurGameTaskData() { return Live().orders; }

    // Each hands its record to the store, and with `save` has the whole store written out at once.
    static void SaveGuide(bool save = false) { Save(GuideDataKey, save); }
    static void SaveTask(bool save = false) { Save(TaskDataKey, save); }
    static void SaveUser(bool save = false) { Save(UserDataKey, save); }
    static void SaveCheckerItem(bool save = false) { Save(CheckerItemDataKey, save); }
    static void SaveShop(bool save = false) { Save(ShopDataKey, save); }
    static void SaveRole(bool save = false) { Save(RoleDataKey, save); }
    static void SaveCheckerNeed(bool save = false) { Save(CheckerNeedDataKey, save); }
    static void SaveInventory(bool save = false) { Save(InventoryDataKey, save); }
    static void SaveItemShow(bool save = false) { Save(ItemShowDataKey, save); }
    static void SaveBranchCheckerItem(bool save = false) { Save(BranchCheckerItemDataKey, save); }
    static void SaveBranchCheckerNeed(bool save = false) { Save(BranchCheckerNeedDataKey, save); }
    static void SaveActivityCheckerItem(bool save = false) { Save(ActivityCheckerItemDataKey, save); }
    static void SaveActivityCheckerNeed(bool save = false) { Save(ActivityCheckerNeedDataKey, save); }
    static void SaveBranch(bool save = false) { Save(BranchDataKey, save); }
    static void SaveActivity(bool save = false) { Save(ActivityDataKey, save); }
    static void SaveSignLottery(bool save = false) { Save(SignLotteryDataKey, save); }
    static void SaveGameTask(bool save = false) { Save(GameTaskDataKey, save); }

    static void ResetBranchCheckerItem();
    static void ResetBranchCheckerNeed();
    static void ResetActivityCheckerItem();
    static void ResetActivityCheckerNeed();

    /// Starts a new day of the wheel, the digs and the ads.
    static void ResetSignLottery();

    static bool Loaded() { return Engine::The<GameSetting>().loaded; }

    /// Whether the start took the record from a backup older than where its rewards went, so that nothing in it may
    /// pay again what the player may hold already.
    static bool Older(std::string_view key);

    /// Whether the wallet came with its receipts, which say what the records that pay have paid. The build before's
    /// lacks them, and a wallet that starts anew has none to tell.
    static bool WalletKeepsReceipts() { return Engine::The<GameSetting>().receipts; }

    /// Whether the start took the record from a newer moment than the wallet's, as a mix of damaged files may: what the
    /// wallet's receipts lack may have been paid into it.
    static bool NewerThanTheWallet(std::string_view key);

    /// The JSON text of each live record by its key; nothing before Init.
    static std::map<std::string_view, std::string> RecordTexts();

private:
    static Progress& Live() { return Engine::The<GameSetting>().progress; }
    static void Save(std::string_view key, bool save);
    void FollowTheWallet();
    void HandOver();

    Engine::SettingStore& store;
    const Engine::DataTableService& tables;
    Progress progress;
    std::map<std::string_view, std::string> handedOver; ///< each record's text when it was loaded or last handed over
    bool loaded = false;
    bool receipts = false;
};

} // namespace Lumbrook
