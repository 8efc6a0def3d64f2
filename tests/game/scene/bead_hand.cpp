/*
 * Drives the pointer on the colour buttons by stepping the scene in frames of 1/60 second and
 * watching the player's bead index or the log for the result. The laying and bounce helpers all go
 * through HoldUntil, which leaves the finger down when it returns; Lift is what releases it.
 */
#include "game/scene/bead_hand.h"

#include <algorithm>

#include "game/core/player_script.h"

namespace testing_support {

game::PlayerScript& BeadHand::player() const {
    return *run_.game().player();
}

double BeadHand::now() const {
    return run_.scene().clock().time();
}

bool BeadHand::held() const {
    return run_.scene().input().GetMouseButton();
}

bool BeadHand::HoldUntil(int button, const std::function<bool()>& done, double maxSeconds) {
    // When the finger is already down it stays where it is and the button argument has no effect,
    // so changing buttons needs a Lift first.
    if (!held()) run_.PressButton(button);
    for (double end = now() + maxSeconds; now() < end;) {
        run_.Frames(1, kFrame);
        if (done()) return true;
    }
    return false;
}

bool BeadHand::LayWith(int button) {
    const int before = player().currentIndex;
    return HoldUntil(button, [&] { return player().currentIndex > before; });
}

void BeadHand::Lift(int button) {
    if (!held()) run_.PressButton(button);
    run_.ReleasePointer();
    run_.Frames(1, kFrame);
}

bool BeadHand::LayRightAfterALift(int button) {
    Lift(button);
    return LayWith(button);
}

bool BeadHand::HoldUntilBounce(int button, const engine::LogCapture& log) {
    // Earlier bounces stay in the log, so the wait is for one more line than now.
    const int before = CountLines(log, "hata");
    return HoldUntil(button, [&] { return CountLines(log, "hata") > before; });
}

void BeadHand::Wait(double seconds) {
    // The small margin absorbs rounding in the summed frame times, which could otherwise add a
    // frame.
    for (double end = now() + seconds; now() < end - 1e-9;) run_.Frames(1, kFrame);
}

void StorePinZeroLaid(engine::PrefsStore& prefs, const std::string& levelName) {
    prefs.SetString("LevelState", R"({"levelID":0,"wrongItems":null,"followerPercent":1.0,)"
                                  R"("itemCount":1,"levelName":")" +
                                      levelName + R"("})");
}

int CountLines(const engine::LogCapture& log, const std::string& text) {
    std::vector<std::string> texts = log.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

}  // namespace testing_support
