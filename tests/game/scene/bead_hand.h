#pragma once
// A scripted finger on the colour buttons of the real game scene: it holds a button until
// something happens, taps to lift the finger, and lays beads one at a time. Every wait is in
// frames of the scene's own clock, with an upper bound so a fault ends the wait, not the test run.

#include <functional>
#include <string>

#include "game/scene/game_test_scene.h"

namespace game {
class PlayerScript;
}

namespace testing_support {

class BeadHand {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit BeadHand(GameTestScene& run) : run_(run) {}

    game::PlayerScript& player() const;
    double now() const;
    bool held() const;

    // Puts the finger on the button (if it is not down already) and keeps it there, frame by
    // frame, until done() holds; false when maxSeconds pass first.
    bool HoldUntil(int button, const std::function<bool()>& done, double maxSeconds = 3);
    // One more bead laid with the button held.
    bool LayWith(int button);
    // Lifts the finger (putting it down on the button first if it is up) and runs that frame.
    void Lift(int button = 0);
    // Lifts the finger and at once presses the button again until one more bead is laid: with a
    // wrong colour this lays a wrong bead, as the contact comes inside the window after a release.
    bool LayRightAfterALift(int button);
    // Holds the button until the dispenser bounces ("hata" once more in the log).
    bool HoldUntilBounce(int button, const engine::LogCapture& log);
    void Wait(double seconds);

private:
    GameTestScene& run_;
};

// A save that holds pin 0's bead (of the right colour) with the dispenser at the route's start,
// so a board can be filled whichever pin the route's first step reaches.
void StorePinZeroLaid(engine::PrefsStore& prefs, const std::string& levelName);

int CountLines(const engine::LogCapture& log, const std::string& text);

}  // namespace testing_support
