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
// shown; once every pin's bead is counted on the progress bar the level end is requested, once.
//
// Bounds: x -2 .. 2 and z -6 .. 6, which hold every pin of the catalogue's boards (up to 16 x 16
// pins: x -2 .. 1.75, z -1.6 .. 2.15). A larger board widens them to its own pin extent, so the
// iron can reach every bead.

#include <glm/vec2.hpp>

namespace game {

class Level;
class PlayerScript;

class IroningStep {
public:
    static constexpr const char* kIronTutorialState = "IronTutorial";
    static constexpr float kParkedDispenserX = -5;
    static constexpr float kBoundX = 2;
    static constexpr float kBoundZ = 6;

    struct Bounds {
        glm::vec2 low;   // x, z
        glm::vec2 high;  // x, z
    };

    IroningStep(PlayerScript& player, const Level& level) : player_(player), level_(level) {}
    void Run();

    // The iron's clamp bounds over a width x height board.
    static Bounds IronBounds(int width, int height);

private:
    void FollowDrag();
    void MoveIronTowardsPointer();
    void ParkDispenser();
    void RequestLevelEndWhenAllPressed();

    PlayerScript& player_;
    const Level& level_;
};

}  // namespace game
