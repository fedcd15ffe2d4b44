/*
 * Shows one daily order in one of two panels, chosen by whether the order is done. A request is
 * passed on by an event when the form closes; a finished order pays its gold, either when the
 * player claims it in Collect or at the latest in OnClose. Both ways go through PayGold with the
 * order's one ticket. The form shares ownership of the order, which its handlers and the running
 * clock read until the end.
 */
#include "forms/board/FavorForm.h"

#include "engine/scene/Tweens.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/economy/PendingRewards.h"

#include <fmt/format.h>

namespace Lumbrook {
namespace {

constexpr float ClockPeriod = 0.1f;
constexpr float HeartFlightTime = 0.5f;
constexpr float LingerTime = 0.5f;

void ShowRewards(std::deque<TaskRewardView>& views, const TaskDaily& task, std::string_view heartSprite)
{
    // The heart comes first and the gold second; HeartPosition and GoldPosition rely on that
    // order, so both panels need at least two reward views.
    views[0].Init(ArtExtension::GetUISprite(heartSprite), fmt::format("x{}", task.RewardFavor()));
    views[1].Init(RewardType::Gold, task.RewardGold());
}

} // namespace

void FavorTaskDoingShow::Init(const TaskDaily& task)
{
    for (size_t i = 0; i < itemViews.size(); ++i) {
        // Views beyond the order's items are hidden: with one item and two views the second
        // disappears.
        itemViews[i].SetActive(i < task.Items.size());
        if (i < task.Items.size())
            itemViews[i].Init(task.Items[i].x, task.Items[i].y);
    }
    ShowRewards(rewardViews, task, "UI_Content_Heart");
    // The clock keeps a reference to the order, not a copy. Refreshing ten times a second keeps
    // the shown seconds within about 0.1 of the true ones.
    Repeat(ClockPeriod, [this, &task] { FavorTaskTimeTxt.SetText(TimeUtility::SecToMinSec(task.SecondsLeft())); });
}

void FavorTaskDoneShow::Init(const TaskDaily& task)
{
    BtnObj.SetActive(true);
    ShowRewards(rewardViews, task, "UI_Content_Heart2");
}

FavorForm::FavorForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", [this] {
        SoundExtension::PlayUISound(SoundID::UI_Click);
        Close();
    });
    OnClick("ConfirmBtn", [this] { Close(); });
    OnClick("ClaimBtn", [this] { Start(Collect()); });
}

void FavorForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    // Must come before the calls below, which all read the order from this field.
    task = userData.As<std::shared_ptr<TaskDaily>>();
    HeartTrans.SetActive(false);
    RoleImage.Show(ArtExtension::GetUISprite(GameConstant::Roles[task->RoleId()]));
    doingShow.SetActive(!task->IsDone());
    doneShow.SetActive(task->IsDone());
    if (task->IsDone())
        ShowThanks();
    else
        ShowRequest();
}

void FavorForm::OnClose(bool isShutdown)
{
    // At a shutdown the gold stays pending, and the next start pays it.
    if (isShutdown)
        return;
    // Reached by each button, so closing the thanks without claiming still pays the gold. After a
    // claim it passes the same ticket a second time.
    if (task->IsDone())
        PayGold();
    else
        Fire<MainDailyCreateEventArgs>(task);
}

void FavorForm::ShowRequest()
{
    favorTaskNameTxt.SetText(Localize("Request from") + Localize(GameConstant::Roles[task->RoleId()]));
    RequestTxt.SetText(Localize("I need some help. Maybe you can help me."));
    ShowHearts(GameMain::GameManager().RoleXp(task->RoleId()));
    doingShow.Init(*task);
    SoundExtension::PlayUISound(SoundID::UI_OrderCreate);
}

void FavorForm::ShowThanks()
{
    favorTaskNameTxt.SetText(Localize("Task Complete"));
    RequestTxt.SetText(GameMain::MainUseDataManager().GetFavorRandomTalk(task->RoleId()));
    // Shows the favour from before the delivery, so that the bar can rise when the heart lands in
    // Collect.
    ShowHearts(task->Paid().favorBefore);
    doneShow.Init(*task);
    SoundExtension::PlayUISound(SoundID::UI_OrderDone);
}

void FavorForm::ShowHearts(int favor) const
{
    const GameManager& player = GameMain::GameManager();
    const int stars = player.RoleStar(task->RoleId());
    const int most = player.RoleMaxXp(task->RoleId(), stars);
    HeartStar.SetNumber(stars);
    HeartText.SetText(fmt::format("{}/{}", favor, most));
    // The casts keep the fraction: 30 of 40 fills 0.75. Favour at or above the limit fills the
    // bar, which also avoids dividing by zero when both are 0.
    HeartImage.fillAmount = favor < most ? static_cast<float>(favor) / static_cast<float>(most) : 1;
}

Routine FavorForm::Collect()
{
    // Hidden first, so that a second press can't start another Collect while this one waits.
    doneShow.BtnObj.SetActive(false);
    // Paid before the first wait, so closing the form during the flight doesn't hold the gold
    // back.
    PayGold();
    HeartTrans.SetActive(true);
    // Starts on the heart icon of the reward list, then flies to the bar.
    HeartTrans.SetWorldPosition(doneShow.HeartPosition());
    co_await Play(Tweens::MoveWorld(HeartTrans, HeartDoneTrans.WorldPosition(), HeartFlightTime));
    HeartTrans.SetActive(false);
    // Read anew from the player, unlike the earlier value, once the heart has arrived.
    ShowHearts(GameMain::GameManager().RoleXp(task->RoleId()));

    co_await Seconds{LingerTime};
    // The role is passed as an index counted from the first daily role.
    if (GameMain::GameManager().IsGetReward(task->RoleId() - GameConstant::FirstDailyRole))
        UIExtension::OpenUIForm(UIFormId::RoleForm);
    Close();
}

void FavorForm::PayGold() const
{
    GameMain::Pending().Pay(task->Paid().goldTicket, doneShow.GoldPosition());
}

} // namespace Lumbrook
