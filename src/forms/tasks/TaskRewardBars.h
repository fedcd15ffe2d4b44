// The two bars of the task board, which fill towards a chest: one for every ten tasks, one for every area.
#pragma once

#include "engine/ui/Label.h"
#include "forms/tasks/RewardTip.h"

namespace Lumbrook {

class TaskRewardBar : public View {
public:
    TaskRewardBar(Mount mount, RewardTip& tip);

    virtual void Init() = 0;

protected:
    void Show(int num, int need, bool claimable);

private:
    /// Empty after the last chest.
    virtual std::vector<ItemCount> Rewards() const = 0;
    virtual void Claim() const = 0;
    void ClickReward();

    Image& ProgressImage = Bind<Image>("ProgressImage");
    Label& ProgressText = Bind<Label>("ProgressText");
    Node& RewardEffect = Bind("RewardEffect");
    Node& AllClaimed = Bind("AllClaimed");
    RewardTip& tip;
};

class TaskTenReward final : public TaskRewardBar {
public:
    using TaskRewardBar::TaskRewardBar;

    void Init() override;

private:
    std::vector<ItemCount> Rewards() const override;
    void Claim() const override;
};

class TaskAreaReward final : public TaskRewardBar {
public:
    using TaskRewardBar::TaskRewardBar;

    void Init() override;

private:
    std::vector<ItemCount> Rewards() const override;
    void Claim() const override;

    Image& AreaImage = Bind<Image>("AreaImage");
};

} // namespace Lumbrook
