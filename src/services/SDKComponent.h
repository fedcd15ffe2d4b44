// The game's one door to the platform: it makes the platform's helper, forwards to it and announces its reports.
#pragma once

#include "services/Platform.h"
#include "services/SDKHelperBase.h"

#include <memory>
#include <string>
#include <utility>

namespace Pellfold {

class SDKComponent {
public:
    /// Without a custom helper it makes the one that the platform names.
    explicit SDKComponent(Platform platform, std::unique_ptr<SDKHelperBase> customHelper = nullptr);
    SDKComponent(const SDKComponent&) = delete;

    const Platform& Device() const { return platform; }

    /// Throws an Error if the platform named no helper that exists.
    SDKHelperBase& Helper() const;

    /// None on the desktop, and before Init.
    IAPController* StoreController() const { return Helper().StoreController(); }

    void Init() const { Helper().Init(); }
    void GoRatePage() const { Helper().GoRatePage(); }
    void BuyProduct(const std::string& id, ResultCallback callback) const
    {
        Helper().BuyProduct(id, std::move(callback));
    }
    void Login() const { Helper().Login(); }
    void Logout() const { Helper().Logout(); }

    // The helper's reports.
    static void LoginSuc(const std::string& info);
    static void LoginFail(const std::string& info);
    static void LogoutSuc(const std::string& info);

private:
    Platform platform;
    std::unique_ptr<SDKHelperBase> sdk;
};

} // namespace Pellfold
