#pragma once
// The value of an event that carries nothing: EventStream<Unit> is a plain signal.

namespace engine {

struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace engine
