#pragma once
// Plays levels by itself through the pointer, as a player would. In the bead stage it looks at
// the pin the guide cone marks, holds the colour button of that pin's colour, and lets go to
// switch to another button; on the stage-complete panel it taps the way on; in the ironing stage
// it drags the iron over every bead (ScriptedIroner); on a passed level it goes on to the next
// one, declining the rating prompt (and the platform's rating sheet), the store, the wheel and the colour offer on the way. The
// headless runner and the window's demo mode use it.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/common/scripted_ironer.h"
#include "game/view/game_view.h"

namespace engine {
class GameObject;
}

namespace app {

// How one level went, read off the screen and the wallet as the player saw them.
struct PlayedLevel {
    int index = 0;
    std::string name;
    bool passed = false;
    int matchPercent = 0;  // from the stage's "N% MATCH" text; 0 when never shown
    int starsEarned = 0;
    double seconds = 0;  // game time from the start of the level to its end
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(game::GameScene& game) : view_(game), ironer_(view_) {}

    // Sets the pointer (and starts the level from the menu) for the coming frame.
    void BeforeFrame();

    // Levels ended so far (passed or failed), in the order played.
    const std::vector<PlayedLevel>& playedLevels() const { return played_; }
    int presses() const { return presses_; }
    // From now on, the bead of a pin is laid with a wrong colour at this rate (0 to 1), drawn
    // from the seeded source so that a run repeats exactly.
    void SetMistakes(double rate, std::uint32_t seed);
    int mistakes() const { return mistakes_; }
    std::string levelName() const;

private:
    // Notes a request made of the flow in the player's place on the launch's recording.
    void NoteFlowRequest(const std::string& request) const;
    using Control = game::ScreenControls::Control;
    using Panel = game::ScreenControls::Panel;

    void PlayBeadStage();
    void LeaveStageEnd();
    void BeginLevelRecord();
    void RecordLevelEnd(bool passed);
    void GoOnAfterPass();
    // Taps a UI button (pointer down this frame, up the next); false when it is not on screen.
    bool Tap(Control control);
    void ReleaseButton();

    // The button to hold for the marked pin: its colour, or now and then a wrong one.
    int ChosenButton(const engine::GameObject& pin);
    void GoOnAfterFail();
    // Sends away a small panel (rate-us, fortune, store) standing over the game; true when
    // this frame's pointer went to that.
    bool DismissSmallPanel();
    // True, now and then, while a held colour lays no bead.
    bool HeldWithoutProgress();

    game::GameView view_;
    ScriptedIroner ironer_;
    std::vector<PlayedLevel> played_;
    PlayedLevel current_;
    int starsAtStart_ = 0;
    double levelStartTime_ = 0;
    double passedAt_ = -1;
    bool levelRunning_ = false;
    bool tapHeld_ = false;
    int heldButton_ = -1;
    int presses_ = 0;
    double mistakeRate_ = 0;
    std::mt19937 mistakeRandom_;
    // The pin the last choice was made for, its colour's button, and the choice.
    const engine::GameObject* choiceFor_ = nullptr;
    int rightFor_ = -1;
    int choice_ = -1;
    int mistakes_ = 0;
    int wrongSeen_ = 0;
    double continuedAt_ = -1;
    // Second-chance ads asked for while the panel stayed up.
    int continueTries_ = 0;
    int progressIndex_ = 0;
    double progressAt_ = 0;
    double failedAt_ = -1;
};

}  // namespace app
