#include "app/common/scripted_player.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "app/common/replay_actions.h"
#include "sdk/review/local_review_service.h"

namespace app {

namespace {

using State = game::Enums::LevelState;

// How long the player looks at the level-complete panel before going on.
constexpr double kPauseAfterPass = 2.5;
// Holding a colour this long without a bead laid, the player lifts the finger and tries again.
constexpr double kStallBeforeLift = 1.0;
// How long the player waits for a rewarded ad it asked for before asking again.
constexpr double kAdPatience = 30;
// Second-chance ads that did not pay before the player says no thanks and starts again.
constexpr int kSecondChanceTries = 2;

}  // namespace

std::string ScriptedPlayer::levelName() const {
    return view_.levelName();
}

bool ScriptedPlayer::Tap(Control control) {
    std::optional<glm::vec2> point = view_.controls().PointOf(control);
    if (!point) return false;
    view_.scene().input().PressPointer(*point);
    tapHeld_ = true;
    return true;
}

void ScriptedPlayer::ReleaseButton() {
    engine::Input& input = view_.scene().input();
    if (tapHeld_) {
        input.ReleasePointer(input.mousePosition());
        tapHeld_ = false;
    }
    if (heldButton_ >= 0) {
        input.ReleasePointer(view_.ColourButtonPoint(heldButton_));
        heldButton_ = -1;
    }
}

void ScriptedPlayer::BeforeFrame() {
    if (!view_.flowPresent()) return;
    if (tapHeld_) {
        ReleaseButton();  // a tap is a press and, the next frame, a release
        return;
    }
    if (DismissSmallPanel()) return;
    switch (*view_.levelState()) {
        case State::pause:
            if (!Tap(Control::Start)) {
                NoteFlowRequest("start");
                view_.StartGame();
            }
            BeginLevelRecord();
            break;
        case State::start: {
            // A level started without the menu (the level list, a script's `level N`).
            if (!levelRunning_ && passedAt_ < 0 && failedAt_ < 0) BeginLevelRecord();
            auto level = view_.level();
            if (!level) break;
            if (level->stage == 2) {
                if (heldButton_ >= 0) ReleaseButton();
                ironer_.BeforeFrame();
            } else {
                PlayBeadStage();
            }
            break;
        }
        case State::stageend:
            LeaveStageEnd();
            break;
        case State::pass:
            ironer_.Release();
            RecordLevelEnd(true);
            GoOnAfterPass();
            break;
        case State::fail:
            ReleaseButton();
            RecordLevelEnd(false);
            GoOnAfterFail();
            break;
        default:
            break;
    }
}

void ScriptedPlayer::NoteFlowRequest(const std::string& request) const {
    view_.scene().GetSystem<ReplayActions>().Note(ReplayActions::kFlow, request);
}

bool ScriptedPlayer::DismissSmallPanel() {
    // The platform's rating sheet stands over the whole game: the player answers "not now".
    auto& review = view_.scene().GetSystem<sdk::LocalReviewService>();
    if (review.sheet()) {
        view_.scene().GetSystem<ReplayActions>().Note(ReplayActions::kReview, "close");
        review.CloseSheet();
        return true;
    }
    const game::ScreenControls& controls = view_.controls();
    // Each small panel over the board, and the control that sends it away.
    const std::pair<Panel, Control> panels[] = {
        {Panel::RateUs, Control::RateNo},
        {Panel::Fortune, Control::CloseFortune},
        {Panel::Store, Control::CloseStore},
        {Panel::SpecialOffer, Control::CloseOffer},
        {Panel::LevelList, Control::CloseLevels},
        {Panel::Mrec, Control::CloseMrec},
    };
    // Panels may stand over one another (the store opened over the rate-us card): the one
    // sent away is the one whose control a tap would reach.
    for (const auto& [panel, control] : panels) {
        if (!controls.Showing(panel) || !controls.OnTop(control)) continue;
        if (heldButton_ >= 0) {
            ReleaseButton();
            return true;
        }
        if (Tap(control)) return true;
    }
    return false;
}

void ScriptedPlayer::PlayBeadStage() {
    engine::Input& input = view_.scene().input();
    if (view_.controls().Showing(Panel::SecondChance)) {
        // Out of health: take the second chance (its rewarded ad is watched to the end).
        if (heldButton_ >= 0) ReleaseButton();
        const double now = view_.scene().clock().time();
        // One tap, then the ad's time: a second request while one is open would spoil it.
        if (continuedAt_ >= 0 && now - continuedAt_ < kAdPatience) return;
        continuedAt_ = now;
        if (++continueTries_ > kSecondChanceTries) {
            // The ad never paid: leave the panel the other way.
            continueTries_ = 0;
            NoteFlowRequest("declinesecondchance");
            view_.DeclineSecondChance();
            return;
        }
        if (!Tap(Control::Continue)) {
            NoteFlowRequest("secondchance");
            view_.TakeSecondChance();
        }
        return;
    }
    continueTries_ = 0;
    if (auto player = view_.player(); player && player->wrongBeads != wrongSeen_) {
        // A wrong bead locks the dispenser until the finger lifts.
        bool laidWrong = player->wrongBeads > wrongSeen_;
        wrongSeen_ = player->wrongBeads;
        if (laidWrong && heldButton_ >= 0) {
            ReleaseButton();
            choiceFor_ = nullptr;
            return;
        }
    }
    engine::GameObject* pin = view_.MarkedPin();
    int wanted = pin ? ChosenButton(*pin) : -1;
    if (heldButton_ >= 0 && wanted != heldButton_) {
        input.ReleasePointer(view_.ColourButtonPoint(heldButton_));
        heldButton_ = -1;
        return;  // a frame with the finger up before the next button
    }
    if (wanted < 0) return;
    if (HeldWithoutProgress()) {
        ReleaseButton();  // the dispenser may be waiting for the finger to lift
        return;
    }
    if (heldButton_ < 0) ++presses_;
    heldButton_ = wanted;
    input.PressPointer(view_.ColourButtonPoint(wanted));
}

bool ScriptedPlayer::HeldWithoutProgress() {
    auto player = view_.player();
    const double now = view_.scene().clock().time();
    if (!player || heldButton_ < 0 || player->beadsLaid != progressIndex_) {
        progressIndex_ = player ? player->beadsLaid : 0;
        progressAt_ = now;
        return false;
    }
    if (now - progressAt_ < kStallBeforeLift) return false;
    progressAt_ = now;
    return true;
}

void ScriptedPlayer::LeaveStageEnd() {
    if (heldButton_ >= 0) {
        ReleaseButton();
        return;
    }
    if (view_.controls().Showing(Panel::StageComplete)) Tap(Control::NextStage);
}

void ScriptedPlayer::BeginLevelRecord() {
    current_ = PlayedLevel{*view_.levelIndex(), levelName()};
    starsAtStart_ = view_.stars();
    levelStartTime_ = view_.scene().clock().time();
    levelRunning_ = true;
}

void ScriptedPlayer::RecordLevelEnd(bool passed) {
    if (!levelRunning_) return;
    levelRunning_ = false;
    current_.passed = passed;
    current_.matchPercent = view_.shownMatchPercent();
    current_.starsEarned = view_.stars() - starsAtStart_;
    const double now = view_.scene().clock().time();
    current_.seconds = now - levelStartTime_;
    played_.push_back(current_);
    passedAt_ = passed ? now : -1;
    failedAt_ = passed ? -1 : now;
}

void ScriptedPlayer::GoOnAfterFail() {
    if (failedAt_ < 0 || view_.scene().clock().time() - failedAt_ < kPauseAfterPass) return;
    failedAt_ = -1;
    NoteFlowRequest("restart");
    view_.Restart();
}

void ScriptedPlayer::SetMistakes(double rate, std::uint32_t seed) {
    mistakeRate_ = rate;
    mistakeRandom_.seed(seed);
}

int ScriptedPlayer::ChosenButton(const engine::GameObject& pin) {
    // Pins are pooled: the next board may mark the very object the last one ended on, with
    // another colour and other buttons shown, so the choice is kept only for the same colour.
    const int right = view_.ColourButtonFor(pin);
    if (&pin == choiceFor_ && right == rightFor_ && view_.ColourButtonShown(choice_)) return choice_;
    choiceFor_ = &pin;
    rightFor_ = right;
    choice_ = right;
    if (choice_ < 0 || mistakeRate_ <= 0) return choice_;
    if (std::uniform_real_distribution<double>(0, 1)(mistakeRandom_) >= mistakeRate_)
        return choice_;
    std::vector<int> wrong;
    for (int i = 0; i < view_.colourButtonCount(); ++i)
        if (i != choice_ && view_.ColourButtonShown(i)) wrong.push_back(i);
    if (wrong.empty()) return choice_;
    choice_ =
        wrong[std::uniform_int_distribution<std::size_t>(0, wrong.size() - 1)(mistakeRandom_)];
    ++mistakes_;
    return choice_;
}

void ScriptedPlayer::GoOnAfterPass() {
    if (passedAt_ < 0 || view_.scene().clock().time() - passedAt_ < kPauseAfterPass) return;
    engine::Input& input = view_.scene().input();
    if (input.GetMouseButton()) {
        input.ReleasePointer(input.mousePosition());  // a tap starts with the finger up
        return;
    }
    // The controls of the level-complete panel change while its fill climbs: wait for it.
    if (view_.completionFillClimbing()) return;
    // Tapped again later should this tap not take the level on.
    passedAt_ = view_.scene().clock().time();
    // The way on is the next-level control, or, when the panel offers a colour instead, its
    // "no thanks"; without a level-complete panel at all, the flow is asked directly.
    if (view_.controls().Built(Panel::LevelComplete)) {
        if (!Tap(Control::NextLevel)) Tap(Control::LoseColour);
    } else {
        NoteFlowRequest("next");
        view_.StartNextLevel();
        passedAt_ = -1;
    }
}

}  // namespace app
