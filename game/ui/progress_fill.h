#pragma once
// The rules of the level-complete progress fill: where it heads after a pass, how its
// percentage reads, and which colours of the next level's palette it may take.

#include <string>
#include <vector>

#include "engine/present/color.h"

namespace game {

class ProgressFill {
public:
    static constexpr float kFull = 100;
    // Each pass fills a third more; every third level the fill is full.
    static constexpr float kStepPerLevel = 34;
    static constexpr int kLevelsPerFill = 3;
    // Percentage points a second.
    static constexpr float kClimbSpeed = 50;
    // The first level's fill: always full, in opaque blue.
    static constexpr engine::Color kFirstLevelColour = engine::Color::Blue();

    // 34, 68 or 102 (the climb stops at 100).
    static float TargetAfterPass(int levelIndex);
    // "%" and the percent rounded to the nearest integer, halves to the even one, at most 100.
    static std::string PercentageText(float percent);
    // A palette of more than two colours loses one each of opaque black, white and red.
    static std::vector<engine::Color> ColourChoices(std::vector<engine::Color> palette);
};

}  // namespace game
