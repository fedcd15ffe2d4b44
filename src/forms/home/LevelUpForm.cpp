/*
 * Shows a level with its rewards and settles its ticket on the way out. OnOpen stores the popup
 * step and its arguments first, because the drawing, the buttons and OnClose read them. A claim
 * passes the ticket to Pay before closing, and OnClose passes it again, so Pay has to accept a
 * ticket it has already been given.
 */
#include "forms/home/LevelUpForm.h"

#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/guide/GuideManager.h"

#include <fmt/core.h>

namespace Lumbrook {

LevelUpForm::LevelUpForm(Mount mount) : UGuiForm(mount)
{
    OnClick("levelUpBtn", [this] {
        SoundExtension::PlayUISound(SoundID::UI_Click);
        LevelUpBtnClick();
    });
    OnClick("CloseBtn", [this] {
        SoundExtension::PlayUISound(SoundID::UI_Close);
        // Closing a card with a claim counts as claiming, so the rewards fly from their icons this
        // way too.
        args.Claim ? LevelUpBtnClick() : Close();
    });
}

void LevelUpForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    task = userData.As<PopupStep>();
    args = task->UserData.As<LevelUpArgs>();
    Draw();
    if (!args.Claim)
        return;
    SoundExtension::PlayUISound(SoundID::UI_LevelUp);
    if (GuideManager& guide = GameMain::GuideManager(); guide.CurStep() == NoviceGuideStep::TempEnd)
        guide.LevelUpGuide(levelUpBtn);
}

void LevelUpForm::OnClose(bool isShutdown)
{
    if (!isShutdown)
        GameMain::Pending().Pay(args.Ticket);
    // Runs on a shutdown as well, so the step is completed however the form ends.
    task->OnComplete("close level form");
}

void LevelUpForm::Draw()
{
    const bool hasRewards = args.Level > 1;
    // The rewards stand in the table under the level before: level 5 shows those of level 4, and
    // level 1 shows an empty list.
    ShowRewards(RewardItemList,
                hasRewards ? MainUseDataManager::GetLevelTable(args.Level - 1).Rewards() : std::vector<ItemCount>{});
    NoRewardsText.SetActive(!hasRewards);
    RewardsText.SetActive(hasRewards);
    RewardsText.SetText(Localize(args.Claim ? "LevelUp.Rewards" : "LevelUp.Claimed"));
    Title.SetText(args.Claim ? Localize("LevelUp.Title") : Localize("Level", args.Level));
    ShowlevelTxt.SetNumber(args.Level);

    // The bar shows the player's own progress, even when the card is about another level.
    const GameManager& player = GameMain::GameManager();
    ShowProgressTxt.SetText(fmt::format("{}/{}", player.Exp(), player.CurMaxExp()));
    ProgressValueImg.fillAmount = player.ExpAmount();

    levelUpBtn.SetActive(args.Claim);
    Confetti.SetActive(args.Claim);
    HintText.SetActive(!args.Claim);
}

void LevelUpForm::LevelUpBtnClick()
{
    GameMain::Pending().Pay(args.Ticket, RewardPositions(RewardItemList));
    Close();
    GameMain::GuideManager().ClickLevelUpBtn();
}

} // namespace Lumbrook
