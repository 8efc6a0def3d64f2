/*
 * Represents one registration and cancels it when unsubscribed, destroyed or assigned over. The
 * source is held weakly, so a handle may outlive it and then does nothing.
 */
#include "engine/reactive/subscription.h"

#include <utility>

namespace engine {

Subscription::Subscription(std::weak_ptr<SubscriptionSource> source, std::uint64_t id)
    : source_(std::move(source)), id_(id) {}

// The moved-from handle is left without source or id, so its destructor cancels nothing.
Subscription::Subscription(Subscription&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The registration held so far must end before its source and id are overwritten.
        Unsubscribe();
        source_ = std::move(other.source_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Subscription::~Subscription() {
    Unsubscribe();
}

void Subscription::Unsubscribe() {
    // Forget the source first: cancelling may run destructors that reach this handle again.
    auto source = std::exchange(source_, {}).lock();
    std::uint64_t id = std::exchange(id_, 0);
    if (source) source->Cancel(id);
}

bool Subscription::isActive() const {
    auto source = source_.lock();
    return source && source->IsActive(id_);
}

}  // namespace engine
