// A phone's services, which note what they are asked and answer when and how the test says.
#pragma once

#include "services/Platform.h"

#include <fmt/core.h>

#include <map>
#include <thread>

namespace Pellfold {

/// Services answer on threads of their own.
template <class... Arguments>
void OnAnotherThread(const auto& answer, Arguments... arguments)
{
    // Joining makes the answer finish before the test goes on, while it still runs off the main
    // thread. The answer must be set: calling an empty std::function throws, and an exception that
    // leaves a thread ends the process.
    std::thread(answer, arguments...).join();
}

struct ScriptedAd final : RewardedAd {
    // The listener is empty until Show fills it, so an ad can be shown once.
    bool CanShow() const override { return !listener.rewarded; }
    void Show(Listener shown) override { listener = std::move(shown); }

    Listener listener;
};

struct ScriptedAds final : AdService {
    void Start(const Options& given, std::function<void()> started) override
    {
        options = given;
        // Answers before Start returns, though from another thread, so the caller must be ready
        // for it by then.
        OnAnotherThread(started);
    }

    void Load(const std::string&, std::function<void(std::shared_ptr<RewardedAd>)> loaded) override
    {
        // Entries are never removed. The size counts the requests made so far, and a test may
        // answer the last one more than once.
        loads.push_back(std::move(loaded));
    }

    std::shared_ptr<ScriptedAd> FinishLoad() const
    {
        // At least one load must have been asked for. The test keeps the ad too, so it can still
        // use the listener after the controller is gone.
        auto ad = std::make_shared<ScriptedAd>();
        OnAnotherThread(loads.back(), ad);
        return ad;
    }

    Options options;
    std::vector<std::function<void(std::shared_ptr<RewardedAd>)>> loads;
};

struct ScriptedStore final : StoreService {
    void Start(std::span<const std::string> productIds, std::string_view, Listener given) override
    {
        // Starting again resets each product, including an availability that a test has changed.
        // The store does not report itself ready; the test does that through the listener.
        for (const std::string& id : productIds)
            products[id] = {id, true, "€1.50", 1.5, "EUR"};
        listener = std::move(given);
    }

    const Product* FindProduct(std::string_view id) const override
    {
        const auto product = products.find(id);
        // The pointer stays good while other products are added, since a map does not move its
        // elements.
        return product == products.end() ? nullptr : &product->second;
    }

    // Only notes the charge. The purchase arrives when the test calls the listener.
    void Buy(const Product& product) override { charges.push_back(product.id); }

    void Complete(const Purchase& purchase) override
    {
        // Noted before the hook runs, so the hook already finds the transaction in the list.
        completed.push_back(purchase.transactionId);
        if (onComplete)
            onComplete();
    }

    std::map<std::string, Product, std::less<>> products;
    Listener listener;
    std::vector<std::string> charges;
    std::vector<std::string> completed;
    std::function<void()> onComplete;
};

struct ScriptedReview final : ReviewService {
    void Request(std::function<void(std::optional<std::string>)> answered) override
    {
        // Passes on the answer as it stands now, so a test sets it before the request.
        OnAnotherThread(answered, answer);
    }
    void Launch(const std::string& reviewInfo) override { launched.push_back(reviewInfo); }

    std::optional<std::string> answer;
    std::vector<std::string> launched;
};

/// Notes an event as "name key=value key=value".
struct ScriptedAnalytics final : AnalyticsService {
    // Kept for the test to call, so nothing is known about availability until then.
    void CheckDependencies(std::function<void(bool)> answered) override { answerCheck = std::move(answered); }
    void EnableCollection() override { calls.emplace_back("(collection)"); }
    void EnableCrashReports() override { calls.emplace_back("(crash reports)"); }
    void SetUserProperty(std::string_view, const std::string&) override { }

    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override
    {
        std::string& call = calls.emplace_back(name);
        // A currency of EUR and a value of 1.5 turn "purchase" into "purchase currency=EUR
        // value=1.5".
        for (const Parameter& parameter : parameters)
            std::visit([&](const auto& value) { call += fmt::format(" {}={}", parameter.name, value); },
                       parameter.value);
    }

    std::function<void(bool)> answerCheck;
    std::vector<std::string> calls;
};

} // namespace Pellfold
