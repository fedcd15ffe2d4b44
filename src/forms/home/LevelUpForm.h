// A level with its rewards, to be claimed or only looked at. Opened with the PopupStep of a LevelUpTask.
#pragma once

#include "forms/widgets/TreasureRewardItem.h"
#include "framework/ui/PopupSteps.h"
#include "framework/ui/UGuiForm.h"
#include "meta/economy/LevelUpArgs.h"

namespace Lumbrook {

// One card serves both uses: the Claim flag in its arguments switches the button, the confetti and
// the texts.
class LevelUpForm : public UGuiForm {
public:
    explicit LevelUpForm(Mount mount);

private:
    // A stray tap on the background neither closes the card nor claims.
    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;

    void Draw();
    void LevelUpBtnClick();

    Node& levelUpBtn = Bind("levelUpBtn");
    Node& Confetti = Bind("Confetti");
    Node& HintText = Bind("HintText");
    Node& NoRewardsText = Bind("NoRewardsText");
    Label& Title = Bind<Label>("Title");
    Label& RewardsText = Bind<Label>("RewardsText");
    Label& ShowlevelTxt = Bind<Label>("ShowlevelTxt");
    Label& ShowProgressTxt = Bind<Label>("ShowProgressTxt");
    Image& ProgressValueImg = Bind<Image>("ProgressValueImg");
    std::deque<TreasureRewardItem> RewardItemList = Each<TreasureRewardItem>("RewardItemList");

    // Set in OnOpen and used in OnClose, so a close needs an open before it.
    PopupStep task;
    // The form's own copy of the step's data, replaced at each opening.
    LevelUpArgs args;
};

} // namespace Lumbrook
