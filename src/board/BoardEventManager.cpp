/*
 * Fits the common board to the current branch: its mode and tasks are wrapped around what the base
 * class does, and needs, saved records and layout come from the branch's data.
 */
#include "board/BoardEventManager.h"

#include "data/GameSetting.h"
#include "framework/GameMain.h"
#include "framework/procedures/ProcedurePreload.h"
#include "meta/economy/GameManager.h"
#include "meta/events/BranchManager.h"

namespace Lumbrook {

void BoardEventManager::OpenMap(GameMode mode)
{
    GameMain::GameManager().SetCurEnterMode(mode);
    BoardManager::OpenMap(mode);
    GameMain::BranchManager().ShowCurBranchTask();
}

void BoardEventManager::CloseMap()
{
    // The mode goes back to normal only after the base class has closed the map, which thus still
    // runs in the branch's mode.
    BoardManager::CloseMap();
    GameMain::GameManager().SetCurEnterMode(GameMode::Normal);
}

bool BoardEventManager::IsGameTaskNeed(int itemId)
{
    return GameMain::BranchManager().IsNeeded(itemId);
}

BoardManager::SavedRecords BoardEventManager::Saved() const
{
    return {GameSetting::CurBranchCheckerItemData(), GameSetting::SaveBranchCheckerItem,
            GameSetting::CurBranchCheckerNeedData(), GameSetting::SaveBranchCheckerNeed};
}

const char* BoardEventManager::Layout() const
{
    constexpr size_t BeforeFirstBranch = 1;
    // Type 0 takes the name at index 1. A type of 4 or more would reach the activities' layouts,
    // which begin at 5.
    return ProcedurePreload::MapAssetNames.at(BeforeFirstBranch
                                              + static_cast<size_t>(GameSetting::CurBranchData().curBranchType));
}

} // namespace Lumbrook
