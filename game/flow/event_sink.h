#pragma once
// The listening side of an event its owner emits: readers subscribe, only the owner, which keeps
// the engine::EventStream, emits.

#include <utility>

#include "engine/reactive/event_stream.h"
#include "engine/reactive/subscription.h"

namespace game {

template <class T>
class EventSink {
public:
    explicit EventSink(engine::EventStream<T>& owned) : owned_(&owned) {}

    [[nodiscard]] engine::Subscription Subscribe(
        typename engine::EventStream<T>::Callback callback) const {
        return owned_->Subscribe(std::move(callback));
    }

private:
    engine::EventStream<T>* owned_;
};

}  // namespace game
