// What a save is: every record of the player's progress and the settings beside them, each once, with what the player
// calls it, and whether it is where rewards land or could give one again.
#pragma once

#include "data/GameSetting.h"
#include "data/Records.h"
#include "engine/runtime/SaveMoment.h"

namespace Lumbrook {

/// The owed rewards, which PendingRewards keeps: they are saved with the records, so that what is owed and what was
/// paid always agree.
inline constexpr auto OwedRewardsKey = "PendingRewards";
/// Every setting's key begins with this: the language, the quality and the sound's.
inline constexpr auto SettingPrefix = "Setting.";

/// What the save says of one record besides its type.
struct RecordFacts {
    const char* key;
    const char* part;    ///< the text key of the player's name for it
    bool wallet = false; ///< rewards land in it
    bool pays = false;   ///< it marks rewards as had, and older than a wallet it could give one again
};

/// Visits each record of the progress with its facts, in the order in which they are loaded.
template <class P, class Visit>
void ForEachRecord(P& progress, Visit&& visit)
{
    using G = GameSetting;
    visit(RecordFacts{G::GuideDataKey, "Save part.GuideData"}, progress.guide);
    visit(RecordFacts{G::TaskDataKey, "Save part.TaskData", false, true}, progress.task);
    visit(RecordFacts{G::UserDataKey, "Save part.UserData", true}, progress.user);
    visit(RecordFacts{G::CheckerItemDataKey, "Save part.CheckerItemData"}, progress.cells);
    visit(RecordFacts{G::ShopDataKey, "Save part.ShopData", false, true}, progress.shop);
    visit(RecordFacts{G::RoleDataKey, "Save part.RoleData"}, progress.role);
    visit(RecordFacts{G::CheckerNeedDataKey, "Save part.CheckerNeedData", true}, progress.bar);
    visit(RecordFacts{G::InventoryDataKey, "Save part.InventoryItemData"}, progress.bag);
    visit(RecordFacts{G::ItemShowDataKey, "Save part.ShowItemData"}, progress.discovered);
    visit(RecordFacts{G::BranchCheckerItemDataKey, "Save part.Branch"}, progress.branchCells);
    visit(RecordFacts{G::BranchCheckerNeedDataKey, "Save part.Branch", true}, progress.branchBar);
    visit(RecordFacts{G::ActivityCheckerItemDataKey, "Save part.Activity"}, progress.activityCells);
    visit(RecordFacts{G::ActivityCheckerNeedDataKey, "Save part.Activity", true}, progress.activityBar);
    visit(RecordFacts{G::BranchDataKey, "Save part.Branch", false, true}, progress.branch);
    visit(RecordFacts{G::ActivityDataKey, "Save part.Activity", false, true}, progress.activity);
    // The treasure keys and infinite energy are rewards too.
    visit(RecordFacts{G::SignLotteryDataKey, "Save part.SignLotteryData", true, true}, progress.daily);
    visit(RecordFacts{G::GameTaskDataKey, "Save part.GameTaskDataKey"}, progress.orders);
}

/// The whole save: the records, the owed rewards and the settings. A key that it doesn't know is kept as it is.
const Engine::SaveSchema& TheSave();

/// The text key of the player's name for what a saved key holds.
std::string_view PartOfTheSave(std::string_view key);

} // namespace Lumbrook
