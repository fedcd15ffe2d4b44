/*
 * Draws a progress bar and decides what a tap on it does, while two subclasses supply the numbers
 * and rewards from the task manager. Init reads the current state and hands it to Show, which
 * stores it in the visibility of two nodes. ClickReward later steers by those nodes: a lit effect
 * means claim, otherwise the tip previews the rewards unless none are left.
 */
#include "forms/tasks/TaskRewardBars.h"

#include "framework/GameMain.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "meta/story/TaskManager.h"

namespace Lumbrook {

TaskRewardBar::TaskRewardBar(Mount mount, RewardTip& tip) : View(mount), tip(tip)
{
    OnClick("RewardBtn", &TaskRewardBar::ClickReward);
}

void TaskRewardBar::Show(int num, int need, bool claimable)
{
    // The casts keep 3 of 10 from dividing to 0. A count past the goal is capped in the bar only:
    // 12 of 10 fills it to 1, while the text still reads 12/10.
    ProgressImage.fillAmount = std::min(static_cast<float>(num) / static_cast<float>(need), 1.f);
    ProgressText.SetText(fmt::format("{}/{}", num, need));
    RewardEffect.SetActive(claimable);
    AllClaimed.SetActive(Rewards().empty());
}

void TaskRewardBar::ClickReward()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    if (RewardEffect.Active()) {
        tip.SetActive(false);
        Claim();
        // Redraws from the state after the claim, so the effect goes out unless another chest is
        // already due.
        Init();
    } else if (!AllClaimed.Active())
        tip.ShowRewardTip(Rewards(), RewardEffect);
}

void TaskTenReward::Init()
{
    const TaskManager& tasks = GameMain::TaskManager();
    Show(tasks.TenNum(), TaskManager::TenNeed, tasks.HasTenReward());
}

std::vector<ItemCount> TaskTenReward::Rewards() const
{
    return GameMain::TaskManager().TenRewards();
}

void TaskTenReward::Claim() const
{
    GameMain::TaskManager().GetTenReward();
}

void TaskAreaReward::Init()
{
    const TaskManager& tasks = GameMain::TaskManager();
    Show(tasks.AreaNum(), tasks.AreaNeed(), tasks.HasAreaReward());
    if (const DRRewardTreasure* area = tasks.GetCurAreaReward())
        AreaImage.Show(ArtExtension::GetUISprite(area->Image));
}

std::vector<ItemCount> TaskAreaReward::Rewards() const
{
    return GameMain::TaskManager().AreaRewards();
}

void TaskAreaReward::Claim() const
{
    GameMain::TaskManager().GetAreaReward();
}

} // namespace Lumbrook
