// Keeps one rewarded ad loaded on a phone, and loads the next after every show.
#pragma once

#include "engine/core/Inbox.h"
#include "services/Platform.h"

#include <memory>
#include <string>
#include <vector>

namespace Pellfold {

class AdsController {
public:
    /// Only iOS has to be told to keep the game paused while a video plays.
    AdsController(AdService& service, std::string adUnitId, std::vector<std::string> testDeviceIds,
                  bool pauseAppDuringAds);

    /// Asking while there is no ad starts another load, a few times at most.
    bool AdsReady();

    /// The callback is called once at most: not at all without an ad, or when the player closes it early.
    void ShowAds(ResultCallback callback);

    void LoadAds(std::string name);

private:
    bool CanShow() const { return rewardedAd && rewardedAd->CanShow(); }
    void Load();

    AdService& service;
    std::string rewardName;
    std::shared_ptr<RewardedAd> rewardedAd;
    int rewardNum = 0; ///< loads started by AdsReady since one last succeeded
    Engine::Inbox inbox;
};

} // namespace Pellfold
