/*
 * Maps elapsed seconds to a point by steady travel in x and a sine in y.
 */
#include "game/economy/chest/chest_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr float kStartX = -160;
constexpr float kEndX = 1240;
constexpr float kHeight = 1300;
constexpr float kBob = 110;
// Bobs per flight.
constexpr float kBobs = 2.5f;

}  // namespace

glm::vec2 ChestFlight::At(double elapsed) {
    float along = static_cast<float>(std::clamp(elapsed / kDuration, 0.0, 1.0));
    float x = kStartX + (kEndX - kStartX) * along;
    // At 0.9 s along is 0.1, the angle is a quarter turn and y peaks at 1410.
    float y = kHeight + kBob * std::sin(2 * std::numbers::pi_v<float> * kBobs * along);
    return {x, y};
}

}  // namespace game
