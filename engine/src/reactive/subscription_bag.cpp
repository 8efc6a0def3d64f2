#include "engine/reactive/subscription_bag.h"

#include <utility>

namespace engine {

SubscriptionBag& SubscriptionBag::operator=(SubscriptionBag&& other) noexcept {
    if (this != &other) {
        Clear();
        subscriptions_ = std::move(other.subscriptions_);
    }
    return *this;
}

SubscriptionBag::~SubscriptionBag() {
    Clear();
}

void SubscriptionBag::Add(Subscription subscription) {
    std::erase_if(subscriptions_, [](const Subscription& held) { return !held.isActive(); });
    subscriptions_.push_back(std::move(subscription));
}

void SubscriptionBag::Clear() {
    // Ending one may destroy callbacks that touch this bag, so take the list out first.
    std::vector<Subscription> ending;
    ending.swap(subscriptions_);
    for (Subscription& subscription : ending) subscription.Unsubscribe();
}

}  // namespace engine
