#pragma once
// One colour mood of a level: the background's top and bottom colours and the tints of the two
// groups of decorative gradient shapes. The name is for the dump and the log.

#include <string>

#include "engine/present/color.h"

namespace game {

struct Ambiance {
    engine::Color topBackgroundColor;
    engine::Color bottomBackgroundColor;
    engine::Color gradientColor;
    engine::Color gradientColorTwo;
    std::string name;
};

}  // namespace game
