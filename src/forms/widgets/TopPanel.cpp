/*
 * Keeps the level, currency and energy displays in step with the player's data. Open registers the
 * flight targets, subscribes to the change messages and draws everything once; after that each
 * message redraws only its own part from the managers. The energy timer is the exception, as it is
 * driven by a job that repeats every second and is replaced whenever the infinite energy state is
 * announced. The buttons lead to the level-up pop-up and the shop pages, and do nothing during a
 * guide.
 */
#include "forms/widgets/TopPanel.h"

#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/PopupSteps.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/LevelUpArgs.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/guide/GuideManager.h"

#include <fmt/core.h>

namespace Lumbrook {

TopPanel::TopPanel(Mount mount) : View(mount)
{
    OnClick("levelUpBtn", [] { OpenLevelUpForm(); });
    OnClick("EnergyBtn", [] { OpenShop(ShopType::Energy); });
    OnClick("GoldBtn", [] { OpenShop(ShopType::Gold); });
    OnClick("DiamondBtn", [] { OpenShop(ShopType::Diamond); });
}

void TopPanel::Open()
{
    SetActive(true);
    // Both HUDs have such a panel, so the targets are set again on each opening to point at the
    // one now in view.
    UIHelper::SetEndPos(RewardType::Exp, ExpTrans);
    UIHelper::SetEndPos(RewardType::Gold, GoldTrans);
    UIHelper::SetEndPos(RewardType::Diamond, DiamondTrans);
    UIHelper::SetEndPos(RewardType::Energy, EnergyTrans);

    Subscribe<RewardChangeEventArgs>([this](const RewardChangeEventArgs& change) { ShowValue(change.RewardType); });
    Subscribe<LevelUpEventArgs>([this] { ShowLevel(); });
    // The state is read afresh: news of a start comes with a flight, and may arrive after the end.
    Subscribe<InfinityEnergyStateEventArgs>([this] { ShowEnergyGroup(); });

    // The subscriptions above bring later changes only, so the present values are drawn here.
    ShowLevel();
    for (const RewardType type : {RewardType::Energy, RewardType::Exp, RewardType::Gold, RewardType::Diamond})
        ShowValue(type);
    ShowEnergyGroup();
}

void TopPanel::ShowValue(RewardType type)
{
    const GameManager& player = GameMain::GameManager();
    switch (type) {
    case RewardType::Gold: return GoldText.SetNumber(player.Gold());
    case RewardType::Diamond: return DiamondText.SetNumber(player.Diamond());
    case RewardType::Energy: return EnergyText.SetNumber(player.Energy());
    case RewardType::Exp:
        ExpImage.fillAmount = player.ExpAmount();
        return LevelExp.SetText(player.LevelIsMax() ? Localize("TopPanel.Max")
                                                    : fmt::format("{}/{}", player.Exp(), player.CurMaxExp()));
    // Changes of other reward types arrive through the same message but have no display on this
    // panel.
    default: return;
    }
}

void TopPanel::ShowLevel()
{
    LevelText.SetNumber(GameMain::GameManager().Level());
}

void TopPanel::ShowEnergyGroup()
{
    const bool infinite = GameMain::MainUseDataManager().HasInfiniteEnergy();
    EnergyNormal.SetActive(!infinite);
    EnergyInfinity.SetActive(infinite);
    // Ends the old job before its handle is replaced, so that the normal and the infinite timer do
    // not run side by side.
    countdown.Stop();
    // The mode is captured once, so a running job does not notice a switch; ShowEnergyGroup has to
    // be called again to start one for the new mode.
    countdown = Repeat(1, [this, infinite] { infinite ? ShowInfiniteTime() : ShowEnergyTime(); });
}

void TopPanel::ShowEnergyTime()
{
    // At 0 seconds the label is hidden, but the job keeps ticking and shows it again as soon as
    // the time is positive.
    const int seconds = GameMain::GameManager().CurEnergyTime();
    EnergyTimeText.SetText(seconds > 0 ? TimeUtility::SecToMinSec(seconds) : "");
    EnergyTimeText.SetActive(seconds > 0);
}

void TopPanel::ShowInfiniteTime()
{
    InfinityTimeText.SetText(TimeUtility::SecToCountdown(GameMain::MainUseDataManager().GetInfiniteEnergyTime()));
}

void TopPanel::OpenLevelUpForm()
{
    // Hands over a task with a priority instead of opening a form directly, carrying the level as
    // it stands at the tap.
    if (!GameMain::GuideManager().IsGuide())
        Game::Task().GenerateTask<LevelUpTask>(GameConstant::TaskPriority::LevelUp,
                                               LevelUpArgs{.Level = GameMain::GameManager().Level()});
}

void TopPanel::OpenShop(ShopType page)
{
    // Returns before the click sound too, so a tap during a guide stays silent.
    if (GameMain::GuideManager().IsGuide())
        return;
    UIExtension::OpenUIForm(UIFormId::ShopForm, page);
    SoundExtension::PlayUISound(SoundID::UI_Click);
}

} // namespace Lumbrook
