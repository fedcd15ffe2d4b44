/*
 * Shows the rewards of a treasure spot with a countdown, and grants them once an ad reports
 * success. OnOpen copies the rewards from the entity, and AdsBtnClick packs that copy, two handles
 * and the start positions into a callback. The form or the spot may be gone when the callback
 * runs, so it checks each handle before use, while the grant needs neither.
 */
#include "forms/home/RewardAdsForm.h"

#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/map/entities/BoxTreasureEntity.h"
#include "services/AdsExtension.h"

#include <algorithm>

namespace Lumbrook {

RewardAdsForm::RewardAdsForm(Mount mount) : UGuiForm(mount)
{
    OnClick("AdsBtn", &RewardAdsForm::AdsBtnClick);
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void RewardAdsForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    treasureData = userData.As<Handle<BoxTreasureEntity>>();
    if (!treasureData)
        return Close();

    BoxImage.Show(treasureData->BoxSprite());
    rewards = treasureData->RewardList();
    ShowRewards(itemNums, rewards);
    Time = BoxTreasureEntity::LifeSeconds - treasureData->Time();
    Repeat(1, [this] {
        // Shows 0 as the last value and then rests at -1, so the label does not turn negative.
        if (Time >= 0)
            TimeText.SetText(TimeUtility::SecToMinSec(Time--));
    });
    SoundExtension::PlayUISound(SoundID::UI_TreasureDone);
}

void RewardAdsForm::AdsBtnClick()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    const auto dig = [form = Handle(this), box = treasureData, found = rewards,
                      from = RewardPositions(itemNums)](bool ok) {
        if (!ok)
            return;
        GameMain::MainUseDataManager().AddAdsNum();
        // Rewards beyond the last position share it: with three positions, the fourth and fifth
        // reward both start from index 2.
        for (size_t i = 0; i < found.size(); ++i)
            GameMain::GameManager().Grant(found[i], from[std::min(i, from.size() - 1)]);
        if (form)
            form->Close();
        if (box)
            box->Hide();
    };
    AdsExtension::ShowAds(AdsPosition::Treasure, dig);
}

} // namespace Lumbrook
