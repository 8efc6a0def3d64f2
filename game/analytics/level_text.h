#pragma once
// The level as analytics back-ends report it: at least five decimal digits, padded with leading
// zeros; a negative level keeps its minus sign in front (12 -> "00012", -12 -> "-00012").

#include <string>

namespace game {

std::string LevelText(int level);

}  // namespace game
