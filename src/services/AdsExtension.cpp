/*
 * Starts a rewarded ad if one is ready, and hands its result on to the caller; a tip tells the
 * player when it isn't ready or fails.
 */
#include "services/AdsExtension.h"

#include "framework/Game.h"
#include "framework/ui/UIExtension.h"
#include "services/AdsComponent.h"
#include "services/EventTrack.h"

#include <utility>

namespace Lumbrook::AdsExtension {

bool ShowAds(AdsPosition placement, std::function<void(bool ok)> done)
{
    const AdsComponent& ads = Game::Ads();
    if (!ads.IsReady(ads.AdUnitId(), AdsType::RewardAds)) {
        UIExtension::OpenTipForm("Ads are not ready");
        return false;
    }

    const auto report = [done = std::move(done)](const std::string&, bool ok) {
        // The caller's reward comes first, before the event or the tip.
        done(ok);
        if (ok)
            EventTrack::Ads();
        else
            UIExtension::OpenTipForm("Ads playing failed");
    };
    ads.ShowAds(ads.AdUnitId(), AdsType::RewardAds, report, static_cast<int>(placement));
    EventTrack::AdsVideo(placement);
    return true;
}

} // namespace Lumbrook::AdsExtension
