#pragma once
// Counters kept in the preferences store (the launch count, the level index) may hold whatever a
// tampered file put there, the int limit included. They count on with this, which stops at the
// limit instead of overflowing.

#include <limits>

namespace game {

constexpr int kCountLimit = std::numeric_limits<int>::max();

// value + 1, or kCountLimit when that would overflow.
constexpr int SaturatingIncrement(int value) {
    return value >= kCountLimit ? kCountLimit : value + 1;
}

}  // namespace game
