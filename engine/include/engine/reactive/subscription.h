#pragma once
// A subscription: the handle a subscriber keeps to stay subscribed. Dropping it (or calling
// Unsubscribe) ends the subscription; once the source is gone it quietly does nothing.
//
//   Subscription sub = health.Subscribe([](const int& value) { ... });
//   sub.Unsubscribe();  // or let it go out of scope
//
// Sources hand out subscriptions by implementing SubscriptionSource and keeping themselves in a
// shared_ptr; the handle holds only a weak reference, so it never outlives what it points to.

#include <cstdint>
#include <memory>

namespace engine {

// What a subscription can end: one entry, by id, in something that notifies or runs work.
class SubscriptionSource {
public:
    virtual ~SubscriptionSource() = default;
    virtual void Cancel(std::uint64_t id) = 0;
    virtual bool IsActive(std::uint64_t id) const = 0;
};

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriptionSource> source, std::uint64_t id);
    Subscription(Subscription&& other) noexcept;
    // Ends the subscription held so far, then takes over the other one.
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void Unsubscribe();
    // False once unsubscribed, ended by its source (a finished routine, a dead owner), or when
    // the source itself is gone.
    bool isActive() const;

private:
    std::weak_ptr<SubscriptionSource> source_;
    std::uint64_t id_ = 0;
};

}  // namespace engine

#include "engine/reactive/subscription_bag.h"
