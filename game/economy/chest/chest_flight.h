#pragma once
// Where the flying chest is along its flight: across the screen from beyond its left edge to
// beyond its right edge, bobbing up and down, in canvas points.

#include <glm/vec2.hpp>

namespace game {

class ChestFlight {
public:
    // How long one flight across the screen lasts.
    static constexpr double kDuration = 9.0;

    // The chest's canvas point at this time since the flight began (clamped to the flight).
    static glm::vec2 At(double elapsed);
    static bool Over(double elapsed) { return elapsed >= kDuration; }
};

}  // namespace game
