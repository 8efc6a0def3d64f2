#pragma once
// Plays the bead stage by itself through the pointer, as a player would: it looks at the pin
// the guide cone marks, holds the colour button of that pin's colour, and lets go to switch to
// another button. The headless runner and the window's demo mode use it.

#include <string>

namespace engine {
class GameObject;
}

namespace game {
class GameScene;
class Level;
}  // namespace game

namespace app {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(game::GameScene& game) : game_(game) {}

    // Sets the pointer (and starts the level from the menu) for the coming frame.
    void BeforeFrame();

    // The dispenser stands at the end of its route.
    bool routeFinished() const;
    int presses() const { return presses_; }
    std::string levelName() const;

private:
    engine::GameObject* MarkedPin(const game::Level& level) const;
    int ButtonFor(const engine::GameObject& pin) const;

    game::GameScene& game_;
    int heldButton_ = -1;
    int presses_ = 0;
    bool started_ = false;
};

}  // namespace app
