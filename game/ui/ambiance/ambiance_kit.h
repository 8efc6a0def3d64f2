#pragma once
// The colour moods as one kit: the backdrop the window draws under the board (a background
// gradient and two groups of soft gradient shapes, kept off the canvas so they never cover the
// board or take a press), the moods themselves, the controller on the site's host, and the
// install step, which wires it to the flow.

#include <vector>

#include "game/ui/ambiance/ambiance.h"

namespace game {

struct FeatureSite;
struct ScreenSite;
class AmbianceManager;

class AmbianceKit {
public:
    // The object the backdrop hangs from; its children stand at offsets from the screen's
    // centre, in the canvas's design units.
    static constexpr const char* kBackdropName = "Ambiance";

    static const std::vector<Ambiance>& Moods();
    static AmbianceManager& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
