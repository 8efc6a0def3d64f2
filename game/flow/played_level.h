#pragma once
// What readers outside the flow see of the level in play.

namespace game {

struct PlayedLevel {
    // 1: the bead stage, 2: the ironing stage.
    int stage = 1;
    // Pins on its board.
    int pins = 0;
    // Its picture's size in cells.
    int width = 0;
    int height = 0;
};

}  // namespace game
