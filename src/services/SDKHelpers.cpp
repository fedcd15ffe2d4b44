/*
 * Carries out the game's requests on each platform. The desktop helper answers by itself, while
 * the phone helpers pass ads and purchases to two controllers that exist from Init on. Login
 * reports go back through SDKComponent.
 */
#include "services/SDKHelpers.h"

#include "engine/core/Error.h"
#include "engine/core/Living.h"
#include "engine/runtime/SettingStore.h"
#include "services/SDKComponent.h"

#include <utility>

namespace Pellfold {

namespace {

constexpr float SimulatedPurchaseSeconds = 3;

} // namespace

void DefaultSDKHelper::ShowAds(const std::string& name, AdsType, ResultCallback callback, int)
{
    // The callback runs before ShowAds returns.
    if (callback)
        callback(name, true);
}

void DefaultSDKHelper::BuyProduct(const std::string& productId, ResultCallback callback)
{
    if (callback)
        Delay(SimulatedPurchaseSeconds, [productId, callback = std::move(callback)] {
            // The callback grants the reward, so the save has to come after it, or the file would
            // lack the reward.
            callback(productId, true);
            Engine::The<Engine::SettingStore>().Save();
        });
}

void DefaultSDKHelper::Login()
{
    SDKComponent::LoginSuc(component.Device().identityToken);
}

void DefaultSDKHelper::Logout()
{
    SDKComponent::LogoutSuc("");
}

void PhoneSDKHelper::Init()
{
    const Platform& device = component.Device();
    // Checked before either controller is made, so a throw leaves both empty.
    if (!device.ads || !device.store)
        throw Engine::Error("{} needs an ad service and a store service", device.helperTypeName);
    ads.emplace(*device.ads, device.adUnitId, device.testDeviceIds, pausesForAds);
    store.emplace(*device.store, Engine::The<Engine::SettingStore>());
}

void PhoneSDKHelper::ShowAds(const std::string&, AdsType, ResultCallback callback, int)
{
    if (ads)
        ads->ShowAds(std::move(callback));
}

void PhoneSDKHelper::BuyProduct(const std::string& productId, ResultCallback callback)
{
    // Before Init the request is dropped and its callback is never called.
    if (store)
        store->BuyProductID(productId, std::move(callback));
}

void AndroidSDKHelper::GoRatePage()
{
    // Without a review service this does nothing. The answer may come on any thread, so it goes
    // through the inbox.
    if (ReviewService* review = component.Device().review.get())
        review->Request(inbox.Relay([review](const std::optional<std::string>& reviewInfo) {
            if (reviewInfo)
                review->Launch(*reviewInfo);
        }));
}

void IosSDKHelper::Logout()
{
    SDKComponent::LogoutSuc("");
}

} // namespace Pellfold
