#pragma once
// What the world shows, for a front-end to draw: one walk over the scene sorts what is drawn into
// the game's own pieces (pins, beads of each shape and their states, the pegboard, the dispenser,
// the guide cone, the finger, the colour buttons, the paper, the iron, the bursts); anything else
// drawn by a renderer is left for a plain drawing.

#include "game/view/pin_colour_table.h"
#include "game/view/world_picture.h"

namespace engine {
class Scene;
}

namespace game {

class WorldView {
public:
    // A colour button sunk this far below its row (local z) is held down.
    static constexpr float kPressedDepth = -0.01f;
    // How long a bounce is shown after it happened.
    static constexpr double kBounceSeconds = 0.8;

    void Scan(engine::Scene& scene, WorldPicture& out);

private:
    // Marks the resting beads whose colour is not their pin's.
    void MarkWrongBeads(WorldPicture& out);
    // While the level-complete panel's replay plays, the beads it has not laid again yet.
    static void HideBeadsNotReplayed(engine::Scene& scene, WorldPicture& out);
    // With the colour-blind symbols on, gives the buttons, the beads and the pins without a
    // bead their colour's symbol.
    void MarkSymbols(engine::Scene& scene, WorldPicture& out);

    PinColourTable pinColours_;  // kept from frame to frame
    std::vector<bool> pinsWithBead_;  // likewise
};

}  // namespace game
