/*
 * Carries out a parsed script against a RunSession, one command after another. Execute first sends
 * off the timing, app, clock and screenshot commands, which have their own rules for an app that
 * has quit; the others need a running session and act on its input, ads, network or services. Time
 * passes only through the session's Step, reached by waits, a relaunch and gestures that span
 * frames, so plain input commands with no wait between them reach the game in the same frame. A
 * command that cannot be carried out throws with the script's file and line, which ends the
 * script.
 */
#include "app/headless/script_runner.h"

#include "app/common/replay_actions.h"

#include <cctype>
#include <cmath>

#include "app/headless/run_session.h"
#include "engine/present/rect_transform.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/view/game_view.h"
#include "sdk/ads_mediation/ad_fault.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/audio_ads/local_audio_ads.h"
#include "sdk/review/local_review_service.h"
#include "sdk/analytics/analytics_sdks.h"

namespace app {

namespace {

using Kind = ScriptCommand::Kind;

std::string Seconds(double seconds) {
    std::string text = std::to_string(seconds);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void ScriptRunner::Run() {
    for (const ScriptCommand& command : script_.commands) Execute(command);
    // Input set by the last command reaches the game.
    if (run_.running()) run_.Step();
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) const {
    throw ScriptError(script_.file, command.line, message);
}

void ScriptRunner::NeedRunning(const ScriptCommand& command) const {
    if (!run_.running()) Fail(command, "the app has quit ('app relaunch' starts it again)");
}

// Taking off half a frame rounds the wait to the nearest frame and absorbs the rounding error of
// the summed frame lengths. At 60 fps a wait of 1 s ends at about 0.9917, which 59 frames (0.9833)
// do not reach, so exactly 60 run. A wait of zero or less runs none. It goes on counting while the
// app is paused or has quit.
void ScriptRunner::RunFor(double seconds) {
    // Frames are whole: a wait covers the frames whose start falls before its end.
    const double end = run_.elapsed() + seconds - run_.frameSeconds() * 0.5;
    while (run_.elapsed() < end) run_.Step();
}

void ScriptRunner::Execute(const ScriptCommand& command) {
    switch (command.kind) {
        case Kind::At:
            // Half a frame of grace lets a time that rounds to the current frame pass. At 60 fps
            // with 1 s gone, "at 0.995" is accepted and runs no frame, while "at 0.99" fails.
            if (command.seconds + run_.frameSeconds() * 0.5 < run_.elapsed())
                Fail(command, "bad time: 'at " + Seconds(command.seconds) + "' is before now (" +
                                  Seconds(run_.elapsed()) + " s have passed)");
            RunFor(command.seconds - run_.elapsed());
            return;
        case Kind::Wait:
            RunFor(command.seconds);
            return;
        case Kind::Until:
            RunUntil(command);
            return;
        case Kind::App:
            App(command);
            return;
        case Kind::Clock:
            Clock(command);
            return;
        case Kind::Screenshot:
            Screenshot(command);
            return;
        default:
            break;
    }
    // From here on the commands use session(), which is null after a quit.
    NeedRunning(command);
    engine::Input& input = run_.session()->scene().input();
    switch (command.kind) {
        case Kind::Level:
            run_.StartLevel(command.number);
            break;
        case Kind::Tap:
            Tap(command);
            break;
        case Kind::Press:
            input.PressPointer(PointOf(command, command.target));
            break;
        case Kind::Move:
            input.MovePointer(PointOf(command, command.target));
            break;
        case Kind::Release:
            input.ReleasePointer(input.mousePosition());
            break;
        case Kind::Hold:
            Hold(command);
            break;
        case Kind::Drag:
            Drag(command);
            break;
        case Kind::Wheel:
            input.Scroll(float(command.number));
            break;
        case Kind::Key:
            // Only the first character counts, and case does not. The cast matters because tolower
            // is undefined for negative char values.
            input.PressKey(std::tolower(static_cast<unsigned char>(command.word[0])));
            break;
        case Kind::Ad:
            Ad(command);
            break;
        case Kind::Play:
            run_.SetPlaying(command.word == "on");
            break;
        case Kind::Joystick:
            Joystick(command);
            break;
        case Kind::Network:
            // The result is dereferenced straight away, so parsing has to let through only words
            // that ParseOverride accepts.
            run_.SetNetwork(*engine::Reachability::ParseOverride(command.word));
            break;
        case Kind::Review:
            Review(command);
            break;
        case Kind::Remote:
            Remote(command);
            break;
        default:
            break;
    }
}

// Finds the screen point of a target as it stands now, so a moving object gives a new point on
// each call. Needs a running session. A pixel is passed on as given; a button, pin or object that
// cannot be found ends the script with an error rather than a press on nothing.
glm::vec2 ScriptRunner::PointOf(const ScriptCommand& command, const PointerTarget& target) const {
    const game::GameView view(run_.session()->game());
    switch (target.kind) {
        case PointerTarget::Kind::Pixel:
            return {target.x, target.y};
        case PointerTarget::Kind::ColourButton: {
            if (!view.ColourButtonShown(target.index))
                Fail(command, "no colour button " + std::to_string(target.index) + " on screen");
            return view.ColourButtonPoint(target.index);
        }
        case PointerTarget::Kind::Pin: {
            engine::GameObject* pin = view.PinAt(target.index);
            if (!pin) Fail(command, "no pin " + std::to_string(target.index) + " on the board");
            return view.ScreenPointOf(pin->transform().position());
        }
        case PointerTarget::Kind::Object:
            break;
    }
    // A UI field wins over a scene object of the same name.
    engine::GameObject* object = view.screen().Object(target.name);
    if (!object) object = view.scene().Find(target.name);
    if (!object) Fail(command, "no object named '" + target.name + "' in the scene");
    // A rect is already laid out in screen coordinates, so its centre will do; other objects have
    // their position converted to the screen.
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        return rect->screenRect().center();
    return view.ScreenPointOf(object->transform().position());
}

// Two frames: one sees the press, the next the release. The release uses the point found at the
// start, even if the target has moved since. The input is fetched again after the step because a
// step can relaunch the game, which destroys the scene the first reference came from.
void ScriptRunner::Tap(const ScriptCommand& command) {
    glm::vec2 point = PointOf(command, command.target);
    engine::Input& input = run_.session()->scene().input();
    input.PressPointer(point);
    run_.Step();
    if (!run_.running()) return;
    run_.session()->scene().input().ReleasePointer(point);
    run_.Step();  // the release gets its own frame, so the next press is a press of its own
}

// The pointer stays where the target was at the press and does not follow it. The release is seen
// by the next step, whichever command causes it.
void ScriptRunner::Hold(const ScriptCommand& command) {
    glm::vec2 point = PointOf(command, command.target);
    run_.session()->scene().input().PressPointer(point);
    RunFor(command.seconds);
    if (run_.running()) run_.session()->scene().input().ReleasePointer(point);
}

void ScriptRunner::Drag(const ScriptCommand& command) {
    // Both ends are found before the press, so a target that the drag itself moves does not shift
    // the path.
    glm::vec2 from = PointOf(command, command.target), to = PointOf(command, command.to);
    run_.session()->scene().input().PressPointer(from);
    const double start = run_.elapsed();
    // The same rounding to whole frames as in RunFor: 0.1 s at 60 fps takes 6 steps, with the
    // pointer halfway after the third. With a duration of 0 the loop is skipped, and the press and
    // the release at the far end happen with no frame between them.
    const double end = start + command.seconds - run_.frameSeconds() * 0.5;
    while (run_.elapsed() < end && run_.running()) {
        run_.Step();
        // The share can pass 1 when the duration is rounded up to whole frames, hence the min
        // below: 0.27 s at 10 fps runs 3 frames, and 0.3 / 0.27 is about 1.11.
        double share = command.seconds > 0 ? (run_.elapsed() - start) / command.seconds : 1;
        run_.session()->scene().input().MovePointer(from +
                                                    (to - from) * float(std::min(share, 1.0)));
    }
    if (run_.running()) run_.session()->scene().input().ReleasePointer(to);
}

// Relaunch is the one word that also works after a quit, so it is handled before the check.
void ScriptRunner::App(const ScriptCommand& command) {
    if (command.word == "relaunch") {
        run_.Relaunch();
        return;
    }
    NeedRunning(command);
    if (command.word == "pause") run_.Pause(true);
    if (command.word == "resume") run_.Pause(false);
    if (command.word == "quit") run_.Quit();
}

void ScriptRunner::Clock(const ScriptCommand& command) {
    engine::WallTime given{std::chrono::seconds(command.epochSeconds)};
    // Setting the wall clock leaves the zone's offset alone, so the local time moves along with
    // it.
    if (command.word == "wall") {
        run_.SetWallNow(given);
        return;
    }
    // The local time is the wall time moved by the zone's offset: keep the wall clock and
    // choose the offset that makes the local clock read what was given.
    auto wall = std::chrono::floor<std::chrono::seconds>(run_.wallNow()).time_since_epoch();
    // With the wall clock at 12:00:00 UTC and 14:30:00 given, the offset becomes 9000 s. An
    // earlier time gives a negative offset. The floor above keeps it in whole seconds. After a
    // quit it is stored for the next launch.
    run_.SetUtcOffset(std::chrono::seconds(command.epochSeconds) - wall);
}

void ScriptRunner::Ad(const ScriptCommand& command) {
    if (command.word == "auto") {
        run_.SetAdAuto(command.argument == "on");
        return;
    }
    if (command.word == "fill") {
        run_.SetAdFill(command.argument == "on" ? 1.0 : 0.0);
        return;
    }
    if (command.word == "fault") {
        std::optional<double> lateBy;
        // Negative seconds mean that no delay was given, which leaves an earlier one in force; 0
        // is a delay of its own and replaces it.
        if (command.seconds >= 0) lateBy = command.seconds;
        run_.SetAdFault(sdk::AdFaultFromName(command.argument).value_or(sdk::AdFault::none),
                        lateBy);
        return;
    }
    if (command.word == "finish") {
        run_.FinishAd();
        return;
    }
    if (command.word == "audio") {
        AudioAd(command);
        return;
    }
    auto standIn = run_.adStandIn();
    if (!standIn) Fail(command, "no ad stand-in is running (ads are off)");
    if (command.word == "close") {
        run_.NoteAction(ReplayActions::kClose);
        standIn->CloseAd();
    }
    if (command.word == "refuse") {
        run_.NoteAction(ReplayActions::kRefuse);
        standIn->RefuseReward();
    }
}

// Works on a stick that is on screen. A drag puts the finger down first if it is not down yet, and
// it stays down until a release, so several drags in a row steer within one touch.
void ScriptRunner::Joystick(const ScriptCommand& command) {
    const game::GameView view(run_.session()->game());
    const auto stick = view.joystick();
    if (!stick || !stick->shown)
        Fail(command, "no joystick on screen (the developer setting dev.showJoystick shows it)");
    engine::Input& input = run_.session()->scene().input();
    if (command.word == "release") {
        input.ReleasePointer(input.mousePosition());
        return;
    }
    if (!stick->touching) {
        // The finger goes down on the base, a frame before it moves.
        joystickPress_ = stick->base;
        input.PressPointer(joystickPress_);
        run_.Step();
        if (!run_.running()) return;
    }
    const glm::vec2 offset{command.radiiX, command.radiiY};
    // The offset counts from where the finger went down, which joystickPress_ keeps for later
    // drags of the same touch. With a radius of 80, radii of 0.5 and 0 put the finger 40 to the
    // right of that point.
    run_.session()->scene().input().MovePointer(joystickPress_ + offset * stick->radius);
}

void ScriptRunner::AudioAd(const ScriptCommand& command) {
    if (command.argument != "click") {
        run_.SetAudioAdFill(command.argument == "on");
        return;
    }
    auto standIn = run_.audioAdStandIn();
    if (!standIn) Fail(command, "no audio-ad stand-in is running");
    run_.NoteAction(ReplayActions::kClickLogo);
    standIn->ClickLogo();
}

void ScriptRunner::Review(const ScriptCommand& command) {
    auto& review = run_.session()->scene().GetSystem<sdk::LocalReviewService>();
    run_.NoteAction(ReplayActions::kReview,
                    command.word + (command.argument.empty() ? "" : " " + command.argument));
    if (command.word == "sheet") review.ShowSheets();
    if (command.word == "close") review.CloseSheet();
    // Parsed for every word but dereferenced only for the two error words, whose argument must
    // name a known code.
    const auto code = sdk::ParseReviewErrorCode(command.argument);
    if (command.word == "request-error") review.SetRequestAnswer(*code);
    if (command.word == "launch-error") review.SetLaunchAnswer(*code);
}

void ScriptRunner::Screenshot(const ScriptCommand& command) {
    if (!screenshot_)
        Fail(command, "screenshot needs the window (beads --script FILE); beads run has none");
    // An empty string from the hook means success. A failed save is a plain runtime_error and not
    // a ScriptError, so a handler for bad script lines does not catch it.
    if (std::string error = screenshot_(command.word); !error.empty())
        throw std::runtime_error(script_.file + ":" + std::to_string(command.line) +
                                 ": cannot save the screenshot " + command.word + ": " + error);
}

// The remote side changes its configuration; the analytics SDKs deliver it at the next frame.
void ScriptRunner::Remote(const ScriptCommand& command) {
    // A missing value is passed on as such, which is different from an empty text.
    run_.session()->scene().GetSystem<sdk::AnalyticsSdks>().ChangeRemoteConfig(
        command.remoteKey, command.remoteValue);
}

// Tests the condition of an "until" at this moment, and is false while the app is not running. Any
// word but "state" and "level" is taken as a panel, which must be active together with its
// parents: one under a hidden parent does not count.
bool ScriptRunner::Holds(const ScriptCommand& command) const {
    if (!run_.running()) return false;
    const game::GameView view(run_.session()->game());
    if (command.word == "state") {
        auto state = view.levelState();
        return state && game::ToString(*state) == command.argument;
    }
    if (command.word == "level") {
        auto index = view.levelIndex();
        return index && *index == command.number;
    }
    engine::GameObject* panel = view.screen().Object(command.argument);
    return panel && panel->activeInHierarchy();
}

void ScriptRunner::RunUntil(const ScriptCommand& command) {
    // Checked up front so that a misspelt panel fails at once instead of using up the whole
    // time-out.
    if (command.word == "panel" && !game::ScreenFields::IsField(command.argument))
        Fail(command, "no panel named '" + command.argument +
                          "' (a field of the screen, such as "
                          "LevelCompletePanel)");
    const double end = run_.elapsed() + command.seconds;
    // The test comes before the first step, so a condition that already holds costs no frame, and
    // a time-out of 0 tests exactly once. If the app has quit, steps go on until the time-out ends
    // the loop.
    while (!Holds(command)) {
        if (run_.elapsed() >= end)
            throw ScriptTimeout(script_.file + ":" + std::to_string(command.line) + ": '" +
                                command.word + " " + command.argument + "' did not come within " +
                                Seconds(command.seconds) + " s");
        run_.Step();
    }
}

}  // namespace app
