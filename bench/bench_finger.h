#pragma once
// A benchmark's finger on the real game scene: it holds the colour button of the pin the guide
// cone marks, lifting to switch buttons and after a bounce, as a player would, so the dispenser
// steps and lays the right beads.

#include <cstddef>
#include <map>
#include <tuple>

#include "game/board/level_image.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/player_script.h"
#include "game/scene/game_scene.h"

namespace bench {

// The scene lays the colour buttons out for catalogue boards; a larger board would cover them
// and a press would land on a pin. This puts them below the board's lowest row.
void MoveColourButtonsBelowTheBoard(game::GameScene& game, const game::LevelImage& picture);

// More frames than laying the whole board takes.
inline std::size_t LayingFrameLimit(const game::LevelImage& picture) {
    return static_cast<std::size_t>(picture.width * picture.height) * 40 + 600;
}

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

// Lays the level just started with a finger, from its first pin to its last, as a player does;
// runFrame runs each frame of it (the caller may time them). Returns the beads laid.
template <class RunFrame>
int LayTheBoard(game::GameScene& game, const game::LevelImage& picture, RunFrame runFrame) {
    MoveColourButtonsBelowTheBoard(game, picture);
    Finger finger(game, picture);
    game::GameManager& manager = *game.gameManager();
    game::DispenserFollower& follower = *game.follower();
    // A finger that no longer gets the dispenser on is stuck; a board takes far fewer frames.
    const std::size_t frameLimit = LayingFrameLimit(picture);
    for (std::size_t frame = 0; manager.levelState.Value() == game::Enums::LevelState::start &&
                                follower.percent() > 0 && frame < frameLimit;
         ++frame) {
        finger.BeforeFrame();
        runFrame();
    }
    finger.Lift();
    return game.player()->currentIndex;
}

}  // namespace bench
