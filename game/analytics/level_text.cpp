#include "game/analytics/level_text.h"

#include <cstdlib>

namespace game {

std::string LevelText(int level) {
    // Widened first, so the lowest int has a magnitude to print.
    long long magnitude = std::llabs(static_cast<long long>(level));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return level < 0 ? "-" + digits : digits;
}

}  // namespace game
