#pragma once
// What the level flow's events carry.

namespace game {

// The bead stage's end: the board's match percentage and whether it goes on to ironing.
struct StageEnd {
    int match = 0;
    bool passed = false;
};

// A level's end: its catalogue index and whether it was passed.
struct LevelEnd {
    int level = 0;
    bool passed = false;
};

}  // namespace game
