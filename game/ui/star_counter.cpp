/*
 * Fixes the step size in the constructor, then moves the shown count by it on each Step until
 * nothing is left.
 */
#include "game/ui/star_counter.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace game {

namespace {

std::int32_t Saturated(std::int64_t value) {
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < kLow ? kLow : value > kHigh ? kHigh : value);
}

}  // namespace

StarCounter::StarCounter(int shownStars, int difference)
    : diffrence(static_cast<float>(difference)),
      increment(difference >= 0 ? 1 : -1),
      currentStar(shownStars) {
    // Widened first, because the absolute value of the lowest int does not fit an int. A change of
    // 57 gives steps of 5, eleven of them and a last one of 2; -25 gives steps of -2.
    if (std::abs(static_cast<std::int64_t>(difference)) > kSingleStepLimit)
        increment = difference / kLargeChangeSteps;
}

bool StarCounter::Step() {
    if (finished()) return false;
    // The last step is cut to what is left.
    std::int64_t step = increment;
    std::int64_t left = static_cast<std::int64_t>(diffrence);
    if (std::llabs(left) < std::llabs(step)) step = left;
    currentStar = Saturated(static_cast<std::int64_t>(currentStar) + step);
    diffrence -= static_cast<float>(step);
    return true;
}

}  // namespace game
