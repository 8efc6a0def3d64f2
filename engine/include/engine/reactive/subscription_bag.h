#pragma once
// Keeps many subscriptions and ends them together: on Clear() and when the bag is destroyed.
// A component usually keeps one as a member, so its subscriptions end with it.

#include <cstddef>
#include <vector>

#include "engine/reactive/subscription.h"

namespace engine {

class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(SubscriptionBag&&) noexcept = default;
    SubscriptionBag& operator=(SubscriptionBag&& other) noexcept;
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;
    ~SubscriptionBag();

    // Subscriptions that have already ended are dropped here, so a bag fed with many short-lived
    // subscriptions does not grow without bound.
    void Add(Subscription subscription);
    void Clear();
    // Subscriptions held, ended or not.
    std::size_t size() const { return subscriptions_.size(); }
    bool empty() const { return subscriptions_.empty(); }

private:
    std::vector<Subscription> subscriptions_;
};

using CompositeSubscription = SubscriptionBag;

}  // namespace engine
