// The three platforms' helpers.
#pragma once

#include "engine/core/Inbox.h"
#include "engine/core/Owner.h"
#include "services/AdsController.h"
#include "services/IAPController.h"
#include "services/SDKHelperBase.h"

#include <optional>

namespace Pellfold {

// A declaration is enough here, since the helpers hold just a reference. The component owns its
// helper in turn.
class SDKComponent;

/// The desktop, where every ad counts as watched and every purchase succeeds, free of charge.
class DefaultSDKHelper final : public SDKHelperBase, private Engine::Owner {
public:
    // Runs inside the component's own constructor, so it binds the reference and reads nothing
    // through it.
    explicit DefaultSDKHelper(SDKComponent& component) : component(component) { }

    bool AdsIsReady(const std::string&, AdsType) override { return true; }
    void ShowAds(const std::string& name, AdsType type, ResultCallback callback, int placement) override;
    void BuyProduct(const std::string& productId, ResultCallback callback) override;
    void Login() override;
    void Logout() override;

private:
    SDKComponent& component;
};

/// What Android and iOS share: real ads and a real store.
class PhoneSDKHelper : public SDKHelperBase {
public:
    PhoneSDKHelper(SDKComponent& component, bool pausesForAds) : component(component), pausesForAds(pausesForAds) { }

    void Init() override;
    // False before Init too, when there is no controller to ask.
    bool AdsIsReady(const std::string&, AdsType) override { return ads && ads->AdsReady(); }
    void ShowAds(const std::string& name, AdsType type, ResultCallback callback, int placement) override;
    void BuyProduct(const std::string& productId, ResultCallback callback) override;
    // The pointer leads into this helper, so it mustn't be kept longer than the helper lives.
    IAPController* StoreController() override { return store ? &*store : nullptr; }

protected:
    SDKComponent& component;

private:
    // Kept from the constructor until Init hands it to the ads controller: false on Android, true
    // on iOS.
    bool pausesForAds;
    // Both controllers stay empty until Init, because the constructor can't yet tell whether the
    // platform has the services they need.
    std::optional<AdsController> ads;
    std::optional<IAPController> store;
};

// Adds the rating page to what the phones share. Login and Logout stay without effect.
class AndroidSDKHelper final : public PhoneSDKHelper {
public:
    explicit AndroidSDKHelper(SDKComponent& component) : PhoneSDKHelper(component, false) { }

    void GoRatePage() override;

private:
    // Receives the review service's answer.
    Engine::Inbox inbox;
};

// Adds a logout that reports success at once. Login and the rating page stay without effect.
class IosSDKHelper final : public PhoneSDKHelper {
public:
    explicit IosSDKHelper(SDKComponent& component) : PhoneSDKHelper(component, true) { }

    void Logout() override;
};

} // namespace Pellfold
