#pragma once
// The bead dispenser's path follower. The dispenser does not glide: each frame Move decides
// whether one step of followSpeed (a pin, 0.25 units in the scene) may happen now, and only a
// finger held on a colour button lets it. The same touch chooses the colour of the next beads.
//
// Gate, once per frame:
//   a release stamps lastClickTime and sets the interval to moveTimeOut + 0.2;
//   while held the interval shrinks by half the frame time per frame; when it would fall below
//   moveTimeOut (or while locked) it is put back to moveTimeOut and that frame makes no step;
//   a step needs the interval to have passed since lastClickTime, the pointer held (or
//   autoMove), and the level being played. Every attempt that gets this far stamps
//   lastClickTime again, whatever the ray under the pointer finds.
// The routes run from percent 1 toward 0, so StepBackward always goes toward percent 1.

#include "engine/path/path_follower.h"
#include "engine/scene/object_ref.h"
#include "game/board/board_geometry.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class PlayerScript;

class DispenserFollower : public engine::PathFollower {
public:
    // A step back after a bounce or an undo is one pin, whatever followSpeed is.
    static constexpr double kStepBackDistance = BoardGeometry::kPinSpacing;
    // Added to moveTimeOut after a release: the first interval of a new press.
    static constexpr double kReleaseDelay = 0.2;
    // Times and intervals are sums of frame times, so an interval that has exactly passed may
    // read a hair short. Comparisons allow this much, so such ties fall as exact arithmetic says
    // (far below any frame time).
    static constexpr double kTimeTolerance = 1e-6;

    bool autoMove = false;
    double moveTimeOut = 0.075;
    double lastClickTime = 0;
    // Set by the placement controller after a bounce or a wrong bead; holds the dispenser while
    // the pointer stays down. Its owner clears it on release.
    bool locked = false;
    double currentMoveTimeOut = 0;
    // Wired by the scene builder: the flow (level state, chosen colour, finger, cone) and the
    // placement controller on the dispenser (automatic play).
    engine::ComponentRef<GameManager> _gameManager;
    engine::ComponentRef<PlayerScript> _playerScript;

    // The gate watches the pointer every frame of the app's run, a board or not: the release
    // of the tap that starts the launch's first level counts like any other.
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;
    void Move(double distance) override;
    void StepBackward();

    using engine::PathFollower::SetPercent;
    // Our paths have no junctions, so handleJunctions changes nothing.
    void SetPercent(double percent, bool checkTriggers, bool handleJunctions);
    // Puts the guide cone on the next pin: one step further along the route in `direction`.
    void MarkNextPin();

protected:
    // A uniform follower moves a whole step per run, not a speed times the frame time.
    double FrameDistance(double dt) const override;

private:
    // Without a route the follower does not run; the gate still sees the pointer.
    void WatchPointerWithoutRoute(engine::UpdatePhase phase);
    // True when the gate lets this frame try a step.
    bool StepAllowedNow();
    // What lies under the pointer: picks the colour, moves the finger; true for a colour button.
    bool TouchUnderPointer();
    bool AutoPlayOn() const;
    void Step(double distance);
    void PlaceCone(double distance);
    double FrameTime() const;
};

}  // namespace game
