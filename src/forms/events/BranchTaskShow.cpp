/*
 * Feeds the branch board's order card: branch messages and a repeated comparison with the board
 * refresh it. A delivered order sends its star to the level badge, and the branch story form opens
 * when it lands. Open has to run before a delivery, since it sets the event that the badge reads.
 */
#include "forms/events/BranchTaskShow.h"

#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/events/BranchManager.h"

namespace Lumbrook {

BranchTaskShow::BranchTaskShow(Mount mount) : EventPanel(mount)
{
    OnClick("showRewardBtn", &BranchTaskShow::OpenBranchReward);
}

void BranchTaskShow::Open()
{
    EventPanel::Open(GameMain::BranchManager());
    Subscribe<CurBranchInfoChangeEventArgs>([this] { ReflashScoreInfo(); });
    Subscribe<BranchTaskReflashEventArgs>([this] { branchTask.InitData(); });
    UIHelper::BranchRewardPos().Set(RewardView.Root());
    UIHelper::BranchExpPos().Set(StarPosition);
    // The card gets its order before the repeated comparison with the board is set up.
    branchTask.InitData();
    Repeat(ReflashPeriod, [this] { branchTask.Reflash(); });
}

void BranchTaskShow::OpenBranchReward()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    UIExtension::OpenUIForm(UIFormId::BranchRewardForm);
}

void BranchTaskShow::ShowExpEffect()
{
    EventPanel::ShowExpEffect(branchTask.Star(), [] { UIExtension::OpenUIForm(UIFormId::BranchStoryForm); });
}

} // namespace Lumbrook
