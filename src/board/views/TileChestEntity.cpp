/*
 * Takes a chest from closed through a timed wait to open, and then gives a drop for a tap. The
 * ColdTime in its record carries the state of a chest that takes time to open: 0 is not yet
 * started, a time ahead is still opening, and a past one is open.
 */
#include "board/views/TileChestEntity.h"

#include "board/BoardManager.h"
#include "board/overlays/Overlays.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "meta/economy/GameManager.h"

#include <algorithm>

namespace Lumbrook {

void TileChestEntity::StartWorking()
{
    if (IsNeedOpen())
        return;
    const int64_t left = ChestData().ColdTime() - TimeUtility::currentTimeSecs();
    if (OpenNeedTime() > 0 && left > 0)
        StartTime(left);
    else
        BecomeOpen();
}

void TileChestEntity::OpenChest()
{
    if (!IsNeedOpen() || !TileData().CanMove())
        return;
    // The end is kept as a clock time, from which StartWorking works out the rest when the chest
    // is shown again.
    ChestData().SetColdTime(TimeUtility::currentTimeSecs() + OpenNeedTime());
    StartTime(OpenNeedTime());
}

void TileChestEntity::OnWaitOver(int64_t)
{
    // A chest that was hurried must still be open when it is next shown.
    ChestData().SetColdTime(std::min(ChestData().ColdTime(), TimeUtility::currentTimeSecs()));
    BecomeOpen();
}

void TileChestEntity::BecomeOpen()
{
    canOpen = true;
    openEntity.Set(true, ShowEffectChestOpen, *this);
}

void TileChestEntity::Click()
{
    TileEntity::Click();
    if (!canOpen || ChestData().SaveNum() == 0)
        return;
    BoardTile* target = NearestEmptyTile();
    // The free cell is checked first, so that no energy is spent on a drop that has nowhere to go.
    if (target && (!ChestData().NeedEnergy() || GameMain::GameManager().UseEnergy()))
        GetChestReward(*target);
}

void TileChestEntity::GetChestReward(BoardTile& target)
{
    ChestData().SetSaveNum(-1);
    if (ChestData().SaveNum() == 0)
        GameMain::Board().RemoveTile(*this, true);
    if (Drop(ChestData().RandomOne(), target))
        SoundExtension::PlaySound(SoundID::ChestDrop);
}

} // namespace Lumbrook
