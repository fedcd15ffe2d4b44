/*
 * Cashes in a selected reward piece: it leaves the board, and its amount is then credited to the
 * player.
 */
#include "board/views/TileRewardEntity.h"

#include "board/BoardManager.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"

namespace Lumbrook {

void TileRewardEntity::Click()
{
    TileEntity::Click();
    BoardManager& board = GameMain::Board();
    if (Bubble() || !board.IsSelect(Row(), Col()))
        return;

    // All that the payment needs is read from the view and its record before RemoveTile takes the
    // piece away.
    const Vec3 position = Root().WorldPosition();
    const RewardType type = RewardData().RewardType();
    const int amount = RewardData().RewardNum();
    board.RemoveTile(*this, true);
    // Infinite energy is added through MainUseDataManager instead of AddReward, and borrows the
    // effect of plain energy.
    if (type == RewardType::InfiniteEnergy) {
        GameMain::MainUseDataManager().AddInfiniteEnergy(amount);
        UIExtension::OpenGoldEffectForm(RewardType::Energy, amount, position, true,
                                        [] { Fire<InfinityEnergyStateEventArgs>(true); });
    } else {
        GameMain::GameManager().AddReward(type, amount, position, true);
    }
}

} // namespace Lumbrook
