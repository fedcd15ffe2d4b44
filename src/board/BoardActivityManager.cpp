/*
 * Fits the common board to the current activity: its mode and tasks are wrapped around the opening
 * and closing that the base class does, and needs, saved records and layout come from the
 * activity's data.
 */
#include "board/BoardActivityManager.h"

#include "data/GameSetting.h"
#include "framework/GameMain.h"
#include "framework/procedures/ProcedurePreload.h"
#include "meta/economy/GameManager.h"
#include "meta/events/ActivityManager.h"

namespace Lumbrook {

void BoardActivityManager::OpenMap(GameMode mode)
{
    // Set first, so that the mode already holds while the base class opens the map.
    GameMain::GameManager().SetCurEnterMode(mode);
    BoardManager::OpenMap(mode);
    GameMain::ActivityManager().InitTask();
}

void BoardActivityManager::CloseMap()
{
    BoardManager::CloseMap();
    GameMain::GameManager().SetCurEnterMode(GameMode::Normal);
}

bool BoardActivityManager::IsGameTaskNeed(int itemId)
{
    return GameMain::ActivityManager().IsNeeded(itemId);
}

BoardManager::SavedRecords BoardActivityManager::Saved() const
{
    return {GameSetting::CurActivityCheckerItemData(), GameSetting::SaveActivityCheckerItem,
            GameSetting::CurActivityCheckerNeedData(), GameSetting::SaveActivityCheckerNeed};
}

const char* BoardActivityManager::Layout() const
{
    constexpr size_t BeforeFirstActivity = 5;
    // Type 0 takes the name at index 5, type 2 the one at 7. A type past the end throws.
    return ProcedurePreload::MapAssetNames.at(BeforeFirstActivity
                                              + static_cast<size_t>(GameSetting::CurActivityData().ActivityType));
}

} // namespace Lumbrook
