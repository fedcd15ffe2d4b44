#include "services/AdsController.h"

#include <utility>

namespace Pellfold {

namespace {

constexpr int MostReloads = 5;

} // namespace

AdsController::AdsController(AdService& service, std::string adUnitId, std::vector<std::string> testDeviceIds,
                             bool pauseAppDuringAds)
    : service(service), rewardName(std::move(adUnitId))
{
    service.Start({.pauseAppDuringAds = pauseAppDuringAds, .testDeviceIds = std::move(testDeviceIds)},
                  inbox.Relay([this] { LoadAds(rewardName); }));
}

bool AdsController::AdsReady()
{
    if (CanShow())
        return true;
    if (rewardNum < MostReloads) {
        ++rewardNum;
        Load();
    }
    return false;
}

void AdsController::ShowAds(ResultCallback callback)
{
    if (!rewardedAd)
        return;

    // Each show keeps its own callback, so a reward reported after the close or the next show still finds it.
    const auto answer = [this, unanswered = std::make_shared<ResultCallback>(std::move(callback))](bool ok) {
        if (const ResultCallback caller = std::exchange(*unanswered, nullptr))
            caller(rewardName, ok);
    };
    const auto fail = [this, answer] {
        answer(false);
        Load();
    };
    rewardedAd->Show({
        .rewarded = inbox.Relay([answer] { answer(true); }),
        .closed = inbox.Relay([this] { Load(); }),
        .failedToShow = inbox.Relay(fail),
    });
}

void AdsController::LoadAds(std::string name)
{
    if (CanShow())
        return;
    rewardName = std::move(name);
    rewardNum = 0;
    Load();
}

void AdsController::Load()
{
    rewardedAd.reset();
    service.Load(rewardName, inbox.Relay([this](const std::shared_ptr<RewardedAd>& ad) {
        // Loads can overlap, and a late one must not take the place of an ad that is on screen.
        if (!ad || rewardedAd)
            return;
        rewardNum = 0;
        rewardedAd = ad;
    }));
}

} // namespace Pellfold
