#pragma once
// Counters kept in the preferences store (the launch count, the level index) may hold whatever a
// tampered file put there, the int limit included. They count on with this, which stops at the
// limit instead of overflowing. Amounts (currencies, health) add the same way.

#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/log.h"

namespace game {

constexpr int kCountLimit = std::numeric_limits<int>::max();

// value + 1, or kCountLimit when that would overflow.
constexpr int SaturatingIncrement(int value) {
    return value >= kCountLimit ? kCountLimit : value + 1;
}

// value + amount, stopped at the int limit it would pass.
constexpr int SaturatingAdd(int value, int amount) {
    std::int64_t sum = std::int64_t{value} + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The same for an amount named `what`; a sum that stops at a limit writes an error line.
inline int SaturatingAddWithErrorLine(const std::string& what, int value, int amount) {
    int sum = SaturatingAdd(value, amount);
    if (sum != std::int64_t{value} + amount)
        engine::Log::Error(what + " " + std::to_string(value) + " + " + std::to_string(amount) +
                           " leaves the int range; kept at " + std::to_string(sum));
    return sum;
}

}  // namespace game
