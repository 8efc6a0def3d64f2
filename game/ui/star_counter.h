#pragma once
// Counts a star label from the number it shows to that number plus a change, one step a frame:
// 1 star a step, or a tenth of the change (truncated) when the change is more than 20, so a
// large change still ends in about ten frames.

#include <cstdint>

namespace game {

class StarCounter {
public:
    // Changes of more than this many stars count in tenths.
    static constexpr int kSingleStepLimit = 20;
    static constexpr int kLargeChangeSteps = 10;

    StarCounter(int shownStars, int difference);

    // Takes one step; false when there was nothing left to count.
    bool Step();
    bool finished() const { return diffrence == 0; }

    // What is still to count, the step from set-up and the running shown count.
    float diffrence;
    std::int32_t increment;
    std::int32_t currentStar;
};

}  // namespace game
