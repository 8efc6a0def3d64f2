#pragma once
// A stream of events without a current value: subscribers receive what is emitted after they
// subscribed, in the order they subscribed. EventStream<Unit> is a signal with no payload.
//
//   EventStream<int> comboEnded;
//   Subscription sub = comboEnded.Subscribe([](const int& count) { ... });
//   comboEnded.Emit(5);

#include <concepts>
#include <functional>
#include <utility>

#include "engine/reactive/subscriber_list.h"
#include "engine/reactive/subscription.h"
#include "engine/reactive/unit.h"

namespace engine {

template <class T>
class EventStream {
public:
    using Callback = std::function<void(const T&)>;

    EventStream() = default;
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;

    void Emit(const T& value) { subscribers_.Notify(value); }
    void Emit() requires std::same_as<T, Unit> { subscribers_.Notify(Unit{}); }

    [[nodiscard]] Subscription Subscribe(Callback callback) {
        return subscribers_.Add(std::move(callback));
    }
    // A signal's subscriber may take no argument.
    [[nodiscard]] Subscription Subscribe(
        std::function<void()> callback) requires std::same_as<T, Unit> {
        if (!callback) return {};
        return subscribers_.Add([callback = std::move(callback)](const Unit&) { callback(); });
    }

    std::size_t subscriberCount() const { return subscribers_.size(); }

private:
    SubscriberList<T> subscribers_;
};

}  // namespace engine
