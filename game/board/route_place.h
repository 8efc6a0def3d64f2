#pragma once
// Places on the dispenser's route over a board. The route is travelled from percent 1.0 (the
// lead-in, one pin spacing before pin 0) toward 0.0 and passes pin k at (k + 1) pin spacings
// from its start. A board can be finished only while the dispenser stands before the first pin
// without a bead: a step from there lands on that pin, whose contact lays it. A dispenser already
// standing on that pin (its contact not yet handled) would step past it and leave it empty.

#include "engine/path/path.h"

namespace game {

class RoutePlace {
public:
    // Two places closer than this (world units) are the same place.
    static constexpr double kTolerance = 0.01;

    // How far along the route a percent is, from the route's start.
    static double DistanceFromStart(const engine::Path& route, double percent);
    // Where the dispenser waits for pin `pin`: on pin - 1, or on the lead-in for pin 0.
    static double PercentBeforePin(const engine::Path& route, int pin);
    // True when a dispenser at `percent` stands no further along the route than the place
    // before pin `pin`.
    static bool StandsBeforePin(const engine::Path& route, double percent, int pin);
};

}  // namespace game
