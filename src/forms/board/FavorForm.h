// A companion asks for a daily order, or gives thanks for its delivery.
#pragma once

#include "board/orders/TaskDaily.h"
#include "engine/ui/Label.h"
#include "forms/widgets/TaskItemView.h"
#include "forms/widgets/TaskRewardView.h"
#include "framework/ui/UGuiForm.h"

#include <memory>

namespace Lumbrook {

/// The request: what is wanted, by when, and what it pays.
class FavorTaskDoingShow : public View {
public:
    using View::View;

    /// The order must outlast the form's opening.
    void Init(const TaskDaily& task);

private:
    Label& FavorTaskTimeTxt = Bind<Label>("FavorTaskTimeTxt");
    std::deque<TaskItemView> itemViews = Each<TaskItemView>("itemViews");
    std::deque<TaskRewardView> rewardViews = Each<TaskRewardView>("rewardViews");
};

/// The thanks: the rewards, and the button that collects them.
class FavorTaskDoneShow : public View {
public:
    using View::View;

    void Init(const TaskDaily& task);
    Vec3 HeartPosition() const { return RewardPosition(0); }
    Vec3 GoldPosition() const { return RewardPosition(1); }

    Node& BtnObj = Bind("ClaimBtn");

private:
    Vec3 RewardPosition(size_t index) const { return rewardViews[index].Root().Get("Image").WorldPosition(); }

    std::deque<TaskRewardView> rewardViews = Each<TaskRewardView>("rewardViews");
};

/// Opened with the order.
class FavorForm : public UGuiForm {
public:
    explicit FavorForm(Mount mount);

private:
    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;

    void ShowRequest();
    void ShowThanks();
    void ShowHearts(int favor) const;
    Routine Collect();
    void PayGold() const;

    Label& favorTaskNameTxt = Bind<Label>("Title");
    Image& RoleImage = Bind<Image>("RoleImage");
    Label& RequestTxt = Bind<Label>("RequestTxt");
    Label& HeartText = Bind<Label>("HeartText");
    Label& HeartStar = Bind<Label>("HeartStar");
    Image& HeartImage = Bind<Image>("HeartImage");
    Node& HeartTrans = Bind("HeartTrans");
    Node& HeartDoneTrans = Bind("HeartDoneTrans");
    FavorTaskDoingShow doingShow{Part("doingShow")};
    FavorTaskDoneShow doneShow{Part("doneShow")};
    std::shared_ptr<TaskDaily> task;
};

} // namespace Lumbrook
