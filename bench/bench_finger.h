#pragma once
// A benchmark's finger on the real game scene: it holds the colour button of the pin the guide
// cone marks, lifting to switch buttons and after a bounce, as a player would, so the dispenser
// steps and lays the right beads.

#include <map>
#include <tuple>

#include "game/board/level_image.h"
#include "game/scene/game_scene.h"

namespace bench {

// The scene lays the colour buttons out for catalogue boards; a larger board would cover them
// and a press would land on a pin. This puts them below the board's lowest row.
void MoveColourButtonsBelowTheBoard(game::GameScene& game, const game::LevelImage& picture);

class Finger {
public:
    Finger(game::GameScene& game, const game::LevelImage& picture);

    // Sets the pointer for the coming frame.
    void BeforeFrame();
    void Lift();

private:
    int ButtonForMarkedPin() const;

    game::GameScene& game_;
    const game::LevelImage& picture_;
    std::map<std::tuple<int, int, int, int>, int> buttonOf_;
    int held_ = -1;
};

}  // namespace bench
