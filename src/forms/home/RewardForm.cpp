/*
 * Pays out rewards that are recorded as owed before the form is even shown. Open registers them
 * with Pending and passes the ticket along; Claim pays that ticket with start positions, and
 * OnClose pays it for a form that closes unclaimed. After a claim both calls happen, so paying one
 * ticket twice must grant nothing more.
 */
#include "forms/home/RewardForm.h"

#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"

#include <algorithm>

namespace Lumbrook {
namespace {

constexpr int Columns = 3;
constexpr float RowHeight = 180;
constexpr float FrameHeight = 270; ///< all but the rows
constexpr float CloseDelay = 0.5f;

} // namespace

RewardForm::RewardForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", &RewardForm::Claim);
    OnClick("ClaimBtn", &RewardForm::Claim);
}

void RewardForm::Open(std::vector<TrackReward> rewards)
{
    std::vector<ItemCount> owed;
    // Copied before the list itself is moved into Args below.
    for (const TrackReward& reward : rewards)
        owed.push_back({reward.id, reward.count});
    UIExtension::OpenUIForm(UIFormId::RewardForm, Args{std::move(rewards), GameMain::Pending().Add(std::move(owed))});
}

void RewardForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    args = userData.As<Args>();
    closing = false;

    const size_t shown = std::min(args.rewards.size(), RewardViews.size());
    for (size_t i = 0; i < RewardViews.size(); ++i) {
        RewardViews[i].SetActive(i < shown);
        if (i < shown)
            RewardViews[i].Init(args.rewards[i].id, args.rewards[i].count, args.rewards[i].quality);
    }
    // Rounds up to full rows: four rewards give (4 + 2) / 3 = 2 rows and a height of 270 + 360 =
    // 630. With no reward, one row remains.
    const int rows = std::max(1, (static_cast<int>(shown) + Columns - 1) / Columns);
    BgTransform.SetHeight(FrameHeight + RowHeight * static_cast<float>(rows));
}

void RewardForm::OnClose(bool isShutdown)
{
    if (!isShutdown)
        GameMain::Pending().Pay(args.ticket);
}

void RewardForm::Claim()
{
    // The form stays up for half a second after a claim, and further taps in that time must not
    // claim again.
    if (std::exchange(closing, true))
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    // Rewards that found no view fly from the middle one.
    std::vector<Vec3> from = RewardPositions(RewardViews);
    from.push_back(RewardViews[RewardViews.size() / 2].Position());
    GameMain::Pending().Pay(args.ticket, from);
    Delay(CloseDelay, [this] { Close(); });
}

} // namespace Lumbrook
