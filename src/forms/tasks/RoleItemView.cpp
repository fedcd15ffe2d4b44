/*
 * Turns a slot into a role, draws that role's progress and answers taps on its gift. Init comes
 * before the rest, as it sets the index that they read. A tap claims a gift that is due and
 * redraws the item, or else toggles the bubble shared with the form's other items.
 */
#include "forms/tasks/RoleItemView.h"

#include "forms/widgets/TreasureRewardArgs.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "meta/economy/GameManager.h"

namespace Lumbrook {

RoleItemView::RoleItemView(Mount mount, RewardTip& tip) : View(mount), tip(tip)
{
    OnClick("RewardBtn", &RoleItemView::GetReward);
}

int RoleItemView::RoleId() const
{
    // Slots count from 0, so slot 2 is FirstDailyRole + 2. RoleMaxXp, IsGetReward and
    // GetRoleReward take the slot, not this id.
    return GameConstant::FirstDailyRole + index;
}

void RoleItemView::Init(int slot)
{
    index = slot;
    NameText.SetText(Localize(GameConstant::Roles[RoleId()]));
    RoleImage.sprite = ArtExtension::GetUISprite(GameConstant::RolesHead[RoleId()]);
    Reflash();
}

void RoleItemView::Reflash()
{
    const GameManager& game = GameMain::GameManager();
    const int xp = game.RoleXp(RoleId());
    const int maxXp = game.RoleMaxXp(index);
    LevelText.SetNumber(game.RoleStar(RoleId()));
    XpText.SetText(fmt::format("{}/{}", xp, maxXp));
    // 30 of 100 fills 0.3; 120 of 100 stops at 1, and 0 of 0 gives 1 without dividing.
    HeartProcess.fillAmount = xp >= maxXp ? 1 : static_cast<float>(xp) / static_cast<float>(maxXp);
    RewardObj.SetActive(game.IsGetReward(index));
}

void RoleItemView::GetReward()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    GameManager& game = GameMain::GameManager();
    // Read before the claim, so that the gift shown belongs to the star held at the tap.
    const std::vector<ItemCount> rewards = game.RoleReward(RoleId(), game.RoleStar(RoleId()));
    if (game.IsGetReward(index)) {
        game.GetRoleReward(index, game.RoleMaxXp(index));
        TreasureRewardArgs::Create(ArtExtension::GetUISprite("UI_Icon_Gift_3_3"), rewards).Open();
        tip.SetActive(false);
        Reflash();
    } else if (!rewards.empty())
        tip.ShowRewardTip(rewards, RewardObj);
}

} // namespace Lumbrook
