// Everything that differs between the desktop, Android and iOS, behind one interface.
#pragma once

#include "services/Platform.h"

#include <string>

namespace Pellfold {

class IAPController;

enum class AdsType { RewardAds, InterAds, BannerAds };

class SDKHelperBase {
public:
    virtual ~SDKHelperBase() = default;

    virtual bool AdsIsReady(const std::string& name, AdsType type) = 0;
    virtual void ShowAds(const std::string& name, AdsType type, ResultCallback callback, int placement) = 0;
    virtual void BuyProduct(const std::string& productId, ResultCallback callback) = 0;

    // A platform that has nothing to do for one of these leaves it as it is.
    virtual void Init() { }
    virtual void GoRatePage() { }
    virtual void GamePause() { }
    virtual void GameResume() { }
    virtual void Login() { }
    virtual void Logout() { }
    virtual IAPController* StoreController() { return nullptr; }
};

} // namespace Pellfold
