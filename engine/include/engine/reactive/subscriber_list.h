#pragma once
// The subscribers of one observable and the delivery of its notifications.
//
// A notification raised while another of the same list is still being delivered (a subscriber
// that sets the value again) is queued and delivered when the current one has reached every
// subscriber, so all subscribers see the values in the order they were raised and the last one
// they see is the latest. Each notification reaches only the subscribers that existed when it
// was raised. The list's state is shared, so the owner may even be destroyed by a subscriber in
// the middle of a delivery. Main thread only: nothing is locked.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/cancellable_list.h"
#include "engine/reactive/subscription.h"

namespace engine {

template <class T>
class SubscriberList {
public:
    using Callback = std::function<void(const T&)>;

    SubscriberList() : core_(std::make_shared<Core>()) {}
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    Subscription Add(Callback callback) {
        if (!callback) return {};
        return core_->SubscriptionFor(core_->Add(std::move(callback)));
    }

    // Adds a subscriber and hands it the value at once, before returning.
    Subscription AddAndDeliver(Callback callback, const T& current) {
        if (!callback) return {};
        std::shared_ptr<Core> core = core_;
        auto id = core->Add(std::move(callback));
        Subscription subscription = core->SubscriptionFor(id);
        T value = current;
        if (core->delivering) {
            core->VisitOne(id, [&](Callback& fn) { fn(value); });
        } else {
            DeliveryScope scope(*core);
            core->VisitOne(id, [&](Callback& fn) { fn(value); });
            DeliverQueued(*core);
        }
        return subscription;
    }

    void Notify(const T& value) {
        std::shared_ptr<Core> core = core_;
        core->queue.push_back(Pending{value, core->lastId()});
        if (core->delivering) return;
        DeliveryScope scope(*core);
        DeliverQueued(*core);
    }

    std::size_t size() const { return core_->size(); }

private:
    struct Pending {
        T value;
        std::uint64_t lastId;
    };
    struct Core : CancellableList<Callback> {
        std::vector<Pending> queue;
        bool delivering = false;
    };

    // Marks a delivery in progress; also leaves the list usable when a subscriber throws.
    class DeliveryScope {
    public:
        explicit DeliveryScope(Core& core) : core_(core) { core_.delivering = true; }
        ~DeliveryScope() {
            core_.delivering = false;
            core_.queue.clear();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        Core& core_;
    };

    static void DeliverQueued(Core& core) {
        for (std::size_t i = 0; i < core.queue.size(); ++i) {
            // Taken out of the queue: subscribers may queue more while it is delivered.
            Pending pending = std::move(core.queue[i]);
            core.ForEach(pending.lastId,
                         [&](std::uint64_t, Callback& callback) { callback(pending.value); });
        }
    }

    std::shared_ptr<Core> core_;
};

}  // namespace engine
