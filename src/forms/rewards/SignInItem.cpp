/*
 * Shows a day's gifts and grants them on a tap. ReadySign only says that this day is next in line;
 * Claimable also asks GetSignState, and both the look and the tap depend on its answer.
 */
#include "forms/rewards/SignInItem.h"

#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"

#include <algorithm>

namespace Lumbrook {

SignInItem::SignInItem(Mount mount, const char* plainSprite, const char* readySprite)
    : View(mount), plainSprite(plainSprite), readySprite(readySprite)
{
    OnClick("SignBtn", &SignInItem::SignBtnClick);
}

void SignInItem::Init(int day, SignInType type)
{
    curtype = type;
    rewards = MainUseDataManager::GetSignInTable(day).Rewards();
    // Keeps the two lists in step, so that SignBtnClick can use one index for a reward and the
    // widget it appears from.
    rewards.resize(std::min(rewards.size(), Rewards.size()));
    ShowRewards(Rewards, rewards);
    DayText.SetText(Localize("SignIn.Day", day));
    ShowState();
}

bool SignInItem::Claimable() const
{
    return curtype == SignInType::ReadySign && GameMain::MainUseDataManager().GetSignState();
}

void SignInItem::ShowState()
{
    // A day that is next but can't be claimed yet gets the plain sprite and no effect.
    SignBtn.sprite = ArtExtension::GetUISprite(Claimable() ? readySprite : plainSprite);
    Effect.SetActive(Claimable());
    SignMask.SetActive(curtype == SignInType::HaveSign);
}

void SignInItem::SignBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    if (!Claimable())
        return;
    for (size_t i = 0; i < rewards.size(); ++i)
        GameMain::GameManager().Grant(rewards[i], Rewards[i].Position());
    GameMain::MainUseDataManager().Sign();
    // Makes Claimable false from here on, so a second tap grants nothing.
    curtype = SignInType::HaveSign;
    ShowState();
}

} // namespace Lumbrook
