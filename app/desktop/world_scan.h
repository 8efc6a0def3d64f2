#pragma once
// One walk over the scene that sorts what is drawn into the game's own pieces (pins, beads of each
// shape, the pegboard, the dispenser, the guide cone, the finger, the colour buttons, the paper,
// the iron, the bursts); anything else drawn by a renderer is left for the plain drawing.

#include "app/desktop/world_objects.h"

namespace engine {
class Scene;
}

namespace app {

class WorldScan {
public:
    // A colour button sunk this far below its row (local z) is held down.
    static constexpr float kPressedDepth = -0.01f;
    // How long a bounce is shown after it happened.
    static constexpr double kBounceSeconds = 0.8;

    void Scan(engine::Scene& scene, WorldObjects& out);

private:
    // Marks the resting beads whose colour is not their pin's.
    static void MarkWrongBeads(WorldObjects& out);
};

}  // namespace app
