#include "game/ui/progress_fill.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Black, white and red read badly on the fill unless the level has nothing else.
constexpr int kPaletteKeptWhole = 2;

void RemoveOne(std::vector<engine::Color>& palette, const engine::Color& colour) {
    auto found = std::find(palette.begin(), palette.end(), colour);
    if (found != palette.end()) palette.erase(found);
}

}  // namespace

float ProgressFill::TargetAfterPass(int levelIndex) {
    // A negative index (a tampered store) counts as the first of its three.
    int third = ((levelIndex % kLevelsPerFill) + kLevelsPerFill) % kLevelsPerFill;
    return static_cast<float>(third) * kStepPerLevel + kStepPerLevel;
}

std::string ProgressFill::PercentageText(float percent) {
    // nearbyint in the default rounding mode takes halves to the even neighbour.
    float rounded = std::min(std::nearbyint(percent), kFull);
    return "%" + std::to_string(static_cast<int>(rounded));
}

std::vector<engine::Color> ProgressFill::ColourChoices(std::vector<engine::Color> palette) {
    if (palette.size() <= kPaletteKeptWhole) return palette;
    RemoveOne(palette, engine::Color::Black());
    RemoveOne(palette, engine::Color::White());
    RemoveOne(palette, engine::Color::Red());
    return palette;
}

}  // namespace game
