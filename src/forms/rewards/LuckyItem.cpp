/*
 * Draws a prize and greys it out once it is won, either straight from Init or later, when the
 * form's highlight has landed on it.
 */
#include "forms/rewards/LuckyItem.h"

#include "framework/Game.h"
#include "framework/assets/ArtComponent.h"
#include "framework/ui/UIHelper.h"
#include "meta/economy/MainUseDataManager.h"

namespace Lumbrook {

void LuckyItem::Init(const DRLottery& prize, bool won)
{
    RewardImage.Show(UIHelper::GetRewardSprite(prize.Reward));
    // Cells are drawn again for a new day, so the grey of an earlier win has to go.
    RewardImage.material = nullptr;
    NumText.SetNumber(prize.Reward_Num);
    GrandObj.SetActive(prize.Probability == MainUseDataManager::GrandPrizeWeight);
    DoneObject.SetActive(false);
    if (won)
        GetReward();
}

void LuckyItem::GetReward()
{
    DoneObject.SetActive(true);
    RewardImage.material = Game::Art().GetMat("Sprites_Gray");
}

} // namespace Lumbrook
