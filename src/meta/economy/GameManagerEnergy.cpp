// GameManager: energy and its regeneration.
#include "data/GameSetting.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "framework/time/TimeComponent.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/economy/Saturating.h"

namespace Lumbrook {
namespace {

using GameConstant::MaxEnergy;
constexpr int SecondsPerPoint = GameConstant::EnergyTime;

/// After this many empty taps in one run, the tip is thought to be enough.
constexpr int MaxShopOpenings = 10;
/// How long a clock that was set back is given to be put right.
constexpr float ClockGraceSeconds = 30;

/// Credits regenerated points; false if they fill the bar.
bool Regenerate(int points)
{
    UserData& user = GameSetting::CurUserData();
    user.Energy = std::min(user.Energy + points, MaxEnergy);
    if (user.Energy == MaxEnergy)
        return false;
    user.EnergyTime += int64_t{points} * SecondsPerPoint;
    return true;
}

} // namespace

int GameManager::Energy() const
{
    return GameSetting::CurUserData().Energy;
}

void GameManager::AddEnergy(int num, bool reflash)
{
    UserData& user = GameSetting::CurUserData();
    SaturatingAdd(user.Energy, num);
    if (user.Energy >= MaxEnergy) {
        StopRecoverEnergy();
    } else if (num < 0 && !energyTimer.Running()) {
        user.EnergyTime = TimeUtility::currentTimeSecs();
        CheckEnergy();
    }
    Changed(RewardType::Energy, num, reflash);
}

bool GameManager::UseEnergy()
{
    if (GameMain::MainUseDataManager().HasInfiniteEnergy())
        return true;
    if (Energy() > 0) {
        AddEnergy(-1, true);
        return true;
    }
    UIExtension::OpenTipForm("No enough energy!");
    if (isShowEnergyShop < MaxShopOpenings) {
        UIExtension::OpenUIForm(UIFormId::ShopForm, ShopType::Energy);
        ++isShowEnergyShop;
    }
    return false;
}

void GameManager::CheckEnergy()
{
    if (Energy() >= MaxEnergy)
        return;
    const int64_t elapsed = TimeUtility::currentTimeSecs() - GameSetting::CurUserData().EnergyTime;
    if (elapsed < 0) {
        Delay(ClockGraceSeconds, [this] { RecheckEnergy(); });
        return;
    }
    const int points = static_cast<int>(std::min<int64_t>(elapsed / SecondsPerPoint, INT_MAX - MaxEnergy));
    if (Regenerate(points))
        RecoverEnergy(SecondsPerPoint - static_cast<int>(elapsed % SecondsPerPoint));
    Changed(RewardType::Energy, points, points > 0);
}

void GameManager::RecheckEnergy()
{
    if (energyTimer.Running())
        return;
    // If the clock is still behind, count from where it stands: the player may have no energy left to restart it with.
    int64_t& since = GameSetting::CurUserData().EnergyTime;
    since = std::min(since, TimeUtility::currentTimeSecs());
    CheckEnergy();
}

void GameManager::RecoverEnergy(int seconds)
{
    curEnergyTime = seconds;
    if (!energyTimer.Running())
        energyTimer =
            Game::Time().AddTimer(*this, Timer::Create(1, 1, [this](int passed) { RecoverEnergyNum(passed); }));
}

void GameManager::RecoverEnergyNum(int seconds)
{
    curEnergyTime -= seconds % SecondsPerPoint;
    const int points = seconds / SecondsPerPoint + (curEnergyTime <= 0 ? 1 : 0);
    if (points == 0)
        return;
    if (Regenerate(points))
        curEnergyTime = SecondsPerPoint;
    else
        StopRecoverEnergy();
    Changed(RewardType::Energy, points, true);
}

void GameManager::StopRecoverEnergy()
{
    TimeComponent::RemoveTimer(energyTimer);
    curEnergyTime = 0;
}

} // namespace Lumbrook
