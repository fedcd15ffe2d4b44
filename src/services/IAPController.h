// Buys from a phone's store, one product at a time, so that every paid purchase is rewarded exactly once.
#pragma once

#include "engine/core/Inbox.h"
#include "engine/core/Owner.h"
#include "services/Platform.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SettingStore;
}

namespace Pellfold {

/// A purchase is completed with the store only once its reward is on disk. Until then the store keeps it for us.
class IAPController {
public:
    struct CatalogueEntry {
        const char* id;
        double dollars; ///< for reference; the shop shows the store's own price
    };

    static constexpr std::array<CatalogueEntry, 18> ProductIds{{
        {"morvel_100_diamonds", 1.99},
        {"morvel_270_diamonds", 4.99},
        {"morvel_550_diamonds", 9.99},
        {"morvel_1150_diamonds", 19.99},
        {"morvel_3000_diamonds", 49.99},
        {"morvel_6500_diamonds", 99.99},
        {"morvel_1000_golds", 0.99},
        {"morvel_2150_golds", 1.99},
        {"morvel_5500_golds", 4.99},
        {"morvel_11500_golds", 9.99},
        {"morvel_25000_golds", 19.99},
        {"morvel_65000_golds", 49.99},
        {"morvel_currency_pack", 2.99},
        {"morvel_new_pack", 4.99},
        {"morvel_small_res_pack", 4.99},
        {"morvel_big_res_pack", 6.99},
        {"morvel_mermaid_pass", 4.99},
        {"morvel_palace_pass", 4.99},
    }};

    IAPController(StoreService& store, Engine::SettingStore& settings);

    /// The request is dropped, unanswered, while the store is busy or not ready, or if it doesn't sell the product.
    void BuyProductID(const std::string& productId, ResultCallback callback);

    /// None until the store is ready.
    const Product* GetProduct(std::string_view productId) const;

private:
    static void OnInitializeFailed(const std::string& reason, const std::string& message);
    void ProcessPurchase(const Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason, const std::string& message);
    void Reward(const Purchase& purchase, const ResultCallback& callback);
    void CompleteOnceWritten();

    StoreService& store;
    Engine::SettingStore& settings;
    bool initialized = false;
    bool purchaseInProgress = false;
    std::map<std::string, ResultCallback> products; ///< the latest unanswered request for each product
    std::map<std::string, Purchase> unclaimed;      ///< paid for, but asked for by nobody in this run; by transaction
    std::map<std::string, Purchase> unwritten;      ///< rewarded, but not yet on disk; by transaction
    std::vector<std::string> rewarded;              ///< the latest transactions, saved along with their rewards
    Engine::Inbox inbox;
    Engine::Owner retry;
};

} // namespace Pellfold
