/*
 * Empties the whole set of pieces, clearing the lists and resetting the single ones to absent, so
 * nothing from before lingers.
 */
#include "app/desktop/world_objects.h"

namespace app {

void WorldObjects::Clear() {
    pins.clear();
    beads.clear();
    plates.clear();
    buttons.clear();
    particles.clear();
    dispenser.reset();
    nozzle.reset();
    guide.reset();
    finger.reset();
    paper.reset();
    iron.reset();
    bounce.reset();
    otherMeshes.clear();
    otherSprites.clear();
}

}  // namespace app
