// The list of all tables.
#pragma once

#include "data/AssetRows.h"
#include "data/BoardRows.h"
#include "data/RewardRows.h"
#include "data/TaskRows.h"

namespace Lumbrook {

/// Calls `visit` with a blank row of each table, in the order of loading: `ForEachTable([]<class Row>(Row) { ... })`.
template <class Visit>
void ForEachTable(Visit&& visit)
{
    const auto each = [&]<class... Rows>() { (visit(Rows{}), ...); };
    each.template operator()<DRMusic, DRScene, DRSound, DRUIForm, DRUISound, DREntity, DRTask, DRLevel, DRItem, DRShop,
                             DRTaskDaily, DRRole, DRResBox, DRInventoryPrice, DRChest, DRCatagory, DRSignIn, DRLottery,
                             DRProperties, DRTalk, DRSpecialBox, DRTaskTreasure, DRRewardTreasure, DRBranchLevel,
                             DRBranchTask, DRTaskMain, DRGift, DRTaskActivity>();
}

} // namespace Lumbrook
