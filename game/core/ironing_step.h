#pragma once
// One frame of the ironing stage, run by the placement controller while the level is played in
// stage 2. The player drags the iron over the paper-covered board:
//   press: "Clicked"; the drag starts at the pointer (pressedPos = actualPos) and at the iron's
//     place (initialPos);
//   held: "Move", then the screen width and xMoveSpeed, then the screen height; the target is
//     initialPos plus the pointer's travel scaled so that a full screen width is xMoveSpeed
//     units along x and a full screen height yMoveSpeed units along z, clamped to the bounds;
//     the iron goes halfway to the target (and halfway down to y = 0) each frame;
//   release: "Mouse Up".
// Every frame the dispenser is parked off the board (x = -5, its trigger off) and the iron is
// shown, with the hint to drag it until the first bead is pressed; once every pin's bead is
// counted on the progress bar the level end is requested, once.
//
// Bounds: the iron's sole stays over the plate, whatever the board's size, so the iron never
// leaves the board for the HUD, the screen's edges or below the board. The sole reaches past the
// outermost pins (the plate has a rim), so every bead can still be pressed.

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace game {

class Level;
class PlayerScript;

class IroningStep {
public:
    static constexpr const char* kIronTutorialState = "IronTutorial";
    static constexpr float kParkedDispenserX = -5;

    struct Bounds {
        glm::vec2 low;   // x, z
        glm::vec2 high;  // x, z
    };

    IroningStep(PlayerScript& player, const Level& level) : player_(player), level_(level) {}
    void Run();

    // Where the iron's centre may go over a width x height board so that its sole, soleHalf
    // (x, z) to each side of the centre, stays over the plate. Along a side where the sole is
    // longer than the plate, the centre stays over the plate's middle.
    static Bounds IronBounds(int width, int height, glm::vec2 soleHalf);
    // Half the iron's sole along x and z, as its trigger covers it in the world.
    static glm::vec2 SoleHalf(const engine::GameObject& iron);

private:
    void FollowDrag();
    void MoveIronTowardsPointer();
    void ParkDispenser();
    void ShowHintUntilFirstPress();
    void RequestLevelEndWhenAllPressed();

    PlayerScript& player_;
    const Level& level_;
};

}  // namespace game
