/*
 * Converts between route percentages and distances from the start, which are the route's length
 * minus what the path reports.
 */
#include "game/board/route_place.h"

#include <algorithm>

#include "game/board/board_geometry.h"

namespace game {

double RoutePlace::DistanceFromStart(const engine::Path& route, double percent) {
    return route.length() - route.DistanceAt(percent);
}

double RoutePlace::PercentBeforePin(const engine::Path& route, int pin) {
    if (route.length() <= 0) return 1.0;
    // A negative pin is held at the start and one past the end at the full length.
    const double distance = std::clamp(pin * static_cast<double>(BoardGeometry::kPinSpacing), 0.0,
                                       route.length());
    return route.PercentAt(route.length() - distance);
}

bool RoutePlace::StandsBeforePin(const engine::Path& route, double percent, int pin) {
    // The tolerance absorbs rounding from converting the pin's distance to a percentage and back.
    const double waitingPlace = DistanceFromStart(route, PercentBeforePin(route, pin));
    return DistanceFromStart(route, percent) <= waitingPlace + kTolerance;
}

}  // namespace game
