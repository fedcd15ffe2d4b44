// What the game asks of the device that it runs on. A service may answer on any thread, at once or much later.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Pellfold {

/// Hears how an ad or a purchase ended, with the name of the ad or the id of the product.
using ResultCallback = std::function<void(const std::string& name, bool ok)>;

/// A loaded video. It can be shown once, and destroying it frees it.
class RewardedAd {
public:
    struct Listener {
        std::function<void()> rewarded;
        std::function<void()> closed;
        std::function<void()> failedToShow;
    };

    virtual ~RewardedAd() = default;
    virtual bool CanShow() const = 0;
    virtual void Show(Listener listener) = 0;
};

class AdService {
public:
    struct Options {
        bool pauseAppDuringAds = false;
        std::vector<std::string> testDeviceIds;
        std::optional<bool> childDirected;
    };

    virtual ~AdService() = default;
    virtual void Start(const Options& options, std::function<void()> started) = 0;

    /// Answers with no ad when the load fails.
    virtual void Load(const std::string& adUnitId, std::function<void(std::shared_ptr<RewardedAd>)> loaded) = 0;
};

struct Product {
    std::string id;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string currencyCode;
};

struct Purchase {
    std::string productId;
    std::string transactionId;
};

/// A store of consumable products. It delivers a paid purchase again at every start until that is completed.
class StoreService {
public:
    struct Listener {
        std::function<void()> initialized;
        std::function<void(std::string reason, std::string message)> initializeFailed;
        std::function<void(Purchase)> purchased;
        std::function<void(std::string productId, std::string reason, std::string message)> purchaseFailed;
    };

    virtual ~StoreService() = default;
    virtual void Start(std::span<const std::string> productIds, std::string_view environment, Listener listener) = 0;
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void Buy(const Product& product) = 0;
    virtual void Complete(const Purchase& purchase) = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;

    /// Answers with what Launch needs, or with nothing on an error.
    virtual void Request(std::function<void(std::optional<std::string> reviewInfo)> answered) = 0;
    virtual void Launch(const std::string& reviewInfo) = 0;
};

class AnalyticsService {
public:
    struct Parameter {
        std::string_view name;
        std::variant<int, double, std::string> value;
    };

    virtual ~AnalyticsService() = default;
    virtual void CheckDependencies(std::function<void(bool available)> answered) = 0;
    virtual void EnableCollection() = 0;
    virtual void EnableCrashReports() = 0;
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, const std::string& value) = 0;
};

struct NotificationChannel {
    enum class Style { None, NoSound, Default, Popup };
    enum class Privacy { Secret, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    Style style = Style::Popup;
    Privacy privacy = Privacy::Public;
    std::vector<int> vibrationPattern;
};

struct Notification {
    std::string title;
    std::string body;
    int64_t deliveryTime = 0; ///< game time
    std::optional<int> badgeNumber;
    bool reschedule = false;
    std::string group; ///< the id of a channel
    std::string smallIcon;
    std::string largeIcon;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void Initialize(std::span<const NotificationChannel> channels, std::function<void()> ready) = 0;
    virtual bool Available() const = 0;
    virtual void Schedule(const Notification& notification) = 0;
};

/// One device's services and settings. The defaults are the desktop's, and its settings are deliberately fake.
struct Platform {
    std::string helperTypeName = "Pellfold.DefaultSDKHelper";
    std::string adUnitId = "fake-rewarded-ad-unit";
    std::vector<std::string> testDeviceIds{"fake-test-device"};
    std::string identityToken = "ZmFrZQ.ZGVza3RvcC1wbGF5ZXI.bm90LWEtc2lnbmF0dXJl"; ///< never logged or saved

    // The phone helpers need these.
    std::shared_ptr<AdService> ads;
    std::shared_ptr<StoreService> store;
    std::shared_ptr<ReviewService> review;

    // Without these, events and notifications go to files in the save folder.
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<NotificationService> notifications;
};

} // namespace Pellfold
