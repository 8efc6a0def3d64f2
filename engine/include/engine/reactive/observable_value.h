#pragma once
// A value cell that tells its subscribers when it changes.
//
//   ObservableValue<int> health(3);
//   Subscription sub = health.Subscribe([](const int& value) { ... });  // called with 3 at once
//   health.SetValue(2);  // subscribers get 2
//   health.SetValue(2);  // equal to the current value: nobody is told
//
// Subscribers are called in the order they subscribed; see SubscriberList for what happens when
// the value is set again from inside a notification.

#include <functional>
#include <utility>

#include "engine/reactive/subscriber_list.h"
#include "engine/reactive/subscription.h"

namespace engine {

template <class T>
class ObservableValue {
public:
    using Callback = std::function<void(const T&)>;

    explicit ObservableValue(T initial = T{}) : value_(std::move(initial)) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    const T& Value() const { return value_; }

    // Stores the value and notifies every subscriber, unless it equals the current value.
    void SetValue(T value) {
        if (value == value_) return;
        SetValueAndForceNotify(std::move(value));
    }

    // Stores the value and notifies every subscriber even when it equals the current value.
    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        subscribers_.Notify(value_);
    }

    // The subscriber receives the current value at once, then every later change.
    [[nodiscard]] Subscription Subscribe(Callback callback) {
        return subscribers_.AddAndDeliver(std::move(callback), value_);
    }

    std::size_t subscriberCount() const { return subscribers_.size(); }

private:
    T value_;
    SubscriberList<T> subscribers_;
};

}  // namespace engine
