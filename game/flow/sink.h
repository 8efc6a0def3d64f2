#pragma once
// The reading side of a value its owner publishes: readers see the value and subscribe to its
// changes, and hold no way to set it. The owner keeps the engine::ObservableValue itself.
//
//   engine::ObservableValue<int> health{3};          // the owner's handle
//   Sink<int> published() { return Sink<int>(health); }
//   subs.Add(flow.health().Subscribe([](const int& value) { ... }));

#include <utility>

#include "engine/reactive/observable_value.h"
#include "engine/reactive/subscription.h"

namespace game {

template <class T>
class Sink {
public:
    explicit Sink(engine::ObservableValue<T>& owned) : owned_(&owned) {}

    const T& Value() const { return owned_->Value(); }
    // The subscriber receives the current value at once, then every later change.
    [[nodiscard]] engine::Subscription Subscribe(typename engine::ObservableValue<T>::Callback
                                                     callback) const {
        return owned_->Subscribe(std::move(callback));
    }

private:
    engine::ObservableValue<T>* owned_;
};

}  // namespace game
