/*
 * Buys products and rewards each purchase that the store reports, by its transaction id. A
 * purchase goes to the callback waiting for its product, or is kept in `unclaimed` until that
 * product is asked for again. Reward notes the id and runs the callback, and the store hears that
 * the purchase is complete only once the settings are saved. If the game stops before that, the
 * purchase stays open at the store.
 */
#include "services/IAPController.h"

#include "data/SavedRecords.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/runtime/SettingStore.h"
#include "services/EventTrack.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Pellfold {

namespace {

constexpr auto Environment = "production";
constexpr auto RewardedKey = Lumbrook::RewardedPurchasesKey;
constexpr size_t RememberedTransactions = 32;
constexpr float RetrySeconds = 5;

} // namespace

IAPController::IAPController(StoreService& store, Engine::SettingStore& settings) : store(store), settings(settings)
{
    try {
        // This comes before the store starts, as ProcessPurchase checks reported purchases against
        // the list. A damaged list counts as empty.
        rewarded = Engine::FromJson<std::vector<std::string>>(settings.GetString(RewardedKey, "[]"));
    } catch (const Engine::Error& error) {
        Engine::Log("the saved {} is damaged: {}", RewardedKey, error.what());
    }

    std::vector<std::string> ids;
    for (const CatalogueEntry& entry : ProductIds)
        ids.emplace_back(entry.id);
    store.Start(ids, Environment,
                {
                    .initialized = inbox.Relay([this] { initialized = true; }),
                    .initializeFailed = inbox.Relay(&OnInitializeFailed),
                    .purchased = inbox.Relay(std::bind_front(&IAPController::ProcessPurchase, this)),
                    .purchaseFailed = inbox.Relay(std::bind_front(&IAPController::OnPurchaseFailed, this)),
                });
}

const Product* IAPController::GetProduct(std::string_view productId) const
{
    return initialized ? store.FindProduct(productId) : nullptr;
}

void IAPController::BuyProductID(const std::string& productId, ResultCallback callback)
{
    if (purchaseInProgress || !initialized)
        return;

    // A purchase already paid for is rewarded at once, without buying again.
    const auto paid = std::ranges::find_if(unclaimed, [&](auto& entry) { return entry.second.productId == productId; });
    if (paid != unclaimed.end())
        return Reward(unclaimed.extract(paid).mapped(), callback);

    // Stored before Buy, so that ProcessPurchase or OnPurchaseFailed finds it.
    products[productId] = std::move(callback);
    if (const Product* product = GetProduct(productId); product && product->availableToPurchase) {
        purchaseInProgress = true;
        store.Buy(*product);
    }
}

void IAPController::OnInitializeFailed(const std::string& reason, const std::string& message)
{
    Engine::Log("Purchasing failed to initialize. Reason: {0}.{1}", reason,
                message.empty() ? "" : " More details: " + message);
}

void IAPController::ProcessPurchase(const Purchase& purchase)
{
    purchaseInProgress = false;
    if (std::ranges::find(rewarded, purchase.transactionId) != rewarded.end()) {
        unwritten[purchase.transactionId] = purchase; // the store never heard that it was complete
        CompleteOnceWritten();
    } else if (const auto request = products.extract(purchase.productId)) {
        // The same transaction may have been kept earlier; left there, it would be rewarded again
        // at the next request.
        unclaimed.erase(purchase.transactionId);
        Reward(purchase, request.mapped());
    } else
        unclaimed[purchase.transactionId] = purchase;
}

void IAPController::OnPurchaseFailed(const std::string& productId, const std::string& reason,
                                     const std::string& message)
{
    Engine::Log("Purchase failed - Product: '{1}', Purchase failure reason: {0}, Purchase failure details: {2}", reason,
                productId, message);
    purchaseInProgress = false;
    // The request is taken out and the purchase flag cleared before the callback runs, so the
    // callback may start another purchase.
    if (const auto request = products.extract(productId); request && request.mapped())
        request.mapped()(productId, false);
}

void IAPController::Reward(const Purchase& purchase, const ResultCallback& callback)
{
    // With 32 ids held, the oldest makes room for the new one.
    if (rewarded.size() >= RememberedTransactions)
        rewarded.erase(rewarded.begin());
    // The id is noted before the callback runs, so a save made in there already includes it.
    rewarded.push_back(purchase.transactionId);
    settings.SetString(RewardedKey, Engine::ToJson(rewarded));

    if (callback)
        callback(purchase.productId, true);
    if (const Product* product = store.FindProduct(purchase.productId))
        Lumbrook::EventTrack::Purchase(*product);
    unwritten[purchase.transactionId] = purchase;
    CompleteOnceWritten();
}

void IAPController::CompleteOnceWritten()
{
    // Drops a retry still pending, so that only one is ever waiting.
    retry.StopAll();
    // One save covers all the purchases in `unwritten`. If it fails they stay there, and the next
    // try comes in 5 seconds or with the next reward.
    if (settings.Save())
        for (const auto& [transaction, purchase] : std::exchange(unwritten, {}))
            store.Complete(purchase);
    else
        retry.Delay(RetrySeconds, [this] { CompleteOnceWritten(); });
}

} // namespace Pellfold
