/*
 * Keeps the ticket from the arguments and pays it in OnClose, so that the reward doesn't depend on
 * how the form was closed. A shutdown is the exception: nothing is paid here then.
 */
#include "forms/rewards/TreasureRewardForm.h"

#include "forms/widgets/TreasureRewardArgs.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"

namespace Lumbrook {

void TreasureRewardForm::OnOpen(const Argument& userData)
{
    CollectForm::OnOpen(userData);
    const auto& reward = userData.As<TreasureRewardArgs>();
    ticket = reward.Ticket;
    treasureImg.Show(reward.ShowSprite);
    ShowRewards(treasureRewardItemList, reward.Rewards);
    SoundExtension::PlayUISound(SoundID::UI_TreasureStart);
}

void TreasureRewardForm::OnClose(bool isShutdown)
{
    if (!isShutdown)
        GameMain::Pending().Pay(ticket, RewardPositions(treasureRewardItemList));
}

} // namespace Lumbrook
