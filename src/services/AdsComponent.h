// The ads of whichever platform the game runs on.
#pragma once

#include "services/SDKComponent.h"

#include <string>
#include <utility>

namespace Pellfold {

// Forwards ad requests to the helper that the SDKComponent holds, and reads the ad unit id from
// its device. It keeps only a reference, so the SDKComponent must outlive it.
class AdsComponent {
public:
    explicit AdsComponent(const SDKComponent& sdk) : sdk(sdk) { }

    const std::string& AdUnitId() const { return sdk.Device().adUnitId; }
    bool IsReady(const std::string& name, AdsType type) const { return sdk.Helper().AdsIsReady(name, type); }

    void ShowAds(const std::string& name, AdsType type, ResultCallback callback, int placement) const
    {
        sdk.Helper().ShowAds(name, type, std::move(callback), placement);
    }

private:
    const SDKComponent& sdk;
};

} // namespace Pellfold
