/*
 * Empties a picture for reuse by the next scan; time and nozzleColour are left holding their last
 * values until a scan writes them.
 */
#include "game/view/world_picture.h"

namespace game {

void WorldPicture::Clear() {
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
    arrows.clear();
    otherMeshes.clear();
    otherSprites.clear();
    symbolsOn = false;
}

}  // namespace game
