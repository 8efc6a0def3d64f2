/*
 * Rebuilds a recorded launch in a temporary folder and drives a GameSession through its steps. The
 * constructor has to check the catalogue and fill the folder before it creates the session, which
 * is handed the recorded settings, clock and network answers. Each step then applies its actions
 * first and, for a frame, its input, before the session runs. Clock and network reads made during
 * play draw on the recorded answers in order, so a session that strays can run them out, which the
 * final comparison reports beside differences in state.
 */
#include "app/common/replay_player.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/common/ad_stand_ins.h"
#include "app/common/asset_folder.h"
#include "app/common/catalogue_fingerprint.h"
#include "app/common/replay_actions.h"
#include "app/common/replayed_reachability.h"
#include "app/common/replayed_time_source.h"
#include "app/headless/state_dump.h"
#include "engine/io/reachability.h"
#include "game/view/game_view.h"
#include "engine/storage/prefs_store.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/audio_ads/local_audio_ads.h"
#include "sdk/review/local_review_service.h"

namespace app {

namespace {

using json = nlohmann::json;

// mkdtemp writes the folder's real name over the six X's in the string's own buffer, so pattern is
// the finished path afterwards.
std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "beads-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw ReplayError("cannot make a folder to play the replay in");
    return pattern;
}

// Keeps a value to 60 characters: a dump of 61 becomes its first 57 and three dots.
std::string Shown(const json& value) {
    std::string text = value.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// Descends into both values together, building the path as it goes, and adds a line where they
// part. The limit is tested on entry, so a full list ends the remaining calls at once. A key found
// on one side only is compared with null.
void Compare(const json& recorded, const json& replayed, const std::string& path,
             std::vector<std::string>& out, std::size_t limit) {
    if (out.size() >= limit || recorded == replayed) return;
    if (recorded.is_object() && replayed.is_object()) {
        for (const auto& [key, value] : recorded.items())
            Compare(value, replayed.contains(key) ? replayed.at(key) : json(), path + "." + key, out, limit);
        for (const auto& [key, value] : replayed.items())
            if (!recorded.contains(key)) Compare(json(), value, path + "." + key, out, limit);
        return;
    }
    // Arrays of unequal length fall through to a single line for the whole array, as their
    // elements cannot be paired by index.
    if (recorded.is_array() && replayed.is_array() && recorded.size() == replayed.size()) {
        for (std::size_t i = 0; i < recorded.size(); ++i)
            Compare(recorded[i], replayed[i], path + "[" + std::to_string(i) + "]", out, limit);
        return;
    }
    // A path through an object begins with a dot, dropped here: ".beads[3].colour" is shown as
    // "beads[3].colour".
    out.push_back(path.substr(path.empty() || path[0] != '.' ? 0 : 1) + ": recorded " +
                  Shown(recorded) + ", replayed " + Shown(replayed));
}

std::string Word(const std::string& action) {
    return action.substr(0, action.find(' '));
}

// Splits at the first space only: "launch-error x" gives the argument "x", which may hold further
// words. Without a space the argument is empty and Word returns the whole action.
std::string Argument(const std::string& action) {
    const auto space = action.find(' ');
    return space == std::string::npos ? "" : action.substr(space + 1);
}

}  // namespace

ReplayPlayer::ReplayPlayer(ReplayFile file) : file_(std::move(file)) {
    const AssetFolder assets = AssetFolder::ForThisProgram();
    // A replay marked "custom" skips the fingerprint check; for the others it runs before any
    // folder is made.
    if (file_.start.catalogue != "custom" &&
        file_.start.catalogue != CatalogueFingerprint::Of(assets.levelsFolder()))
        throw ReplayError(
            "the replay was recorded on another level catalogue than this build's, so it cannot "
            "be played here");
    folder_ = MakeFolder();
    PrepareFolder();
    // The lookup below captures this copy by value, so it does not depend on file_. It answers
    // from the recorded variables, not from those of the running process.
    auto environment = file_.start.environment;
    SessionOptions options;
    options.dataDir = folder_.string();
    options.screenWidth = file_.start.screenWidth;
    options.screenHeight = file_.start.screenHeight;
    options.platformFrameRate = file_.start.platformFrameRate;
    options.settings = engine::Settings::FromJson(
        file_.start.config, [environment](const std::string& name) -> std::optional<std::string> {
            auto it = environment.find(name);
            if (it == environment.end()) return std::nullopt;
            return it->second;
        });
    reachability_ = std::make_shared<ReplayedReachability>(file_.steps);
    options.reachabilityProbe = reachability_;
    auto time = std::make_unique<ReplayedTimeSource>(file_.steps);
    // The plain pointer is taken before the move leaves time empty. Ownership goes to the
    // session's constructor, and time_ is kept only to ask ranOut later.
    time_ = time.get();
    session_ = std::make_unique<GameSession>(options, std::move(time));
    if (file_.start.seed) session_->SeedColourChoice(*file_.start.seed);
}

ReplayPlayer::~ReplayPlayer() {
    // The session has to go before its data folder does. Left to the members' own destruction, it
    // would end after this body, with the folder already removed.
    session_.reset();
    std::error_code error;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
}

void ReplayPlayer::PrepareFolder() {
    {
        // The inner block ends the store's life before the constructor goes on to build the
        // session over the same folder.
        engine::PrefsStore prefs = engine::PrefsStore::Open(folder_ / "prefs.db");
        for (const auto& [key, value] : file_.start.prefs.items()) {
            // The member's name tells the type: {"i": 3} is set as an int, "f" as a float and "s"
            // as a string.
            if (value.contains("i")) prefs.SetInt(key, value.at("i").get<int>());
            if (value.contains("f")) prefs.SetFloat(key, value.at("f").get<float>());
            if (value.contains("s")) prefs.SetString(key, value.at("s").get<std::string>());
        }
        if (!prefs.Save()) throw ReplayError("cannot write the replay's preferences");
    }
    if (file_.start.remoteConfig) {
        std::filesystem::create_directories(folder_ / "analytics");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the session exists.
        std::ofstream(folder_ / "analytics" / "remote_config.json", std::ios::binary)
            << *file_.start.remoteConfig;
    }
}

// Goes through the actions twice. The first pass gathers the ad setup and the network override;
// the second gives the ad answers, review answers and flow requests, which thus meet a setup
// already in place whatever their order within the step.
void ReplayPlayer::ApplyActions(const ReplayStep& step) {
    engine::Scene& scene = session_->scene();
    for (const std::string& action : step.actions) {
        const std::string word = Word(action);
        if (word == ReplayActions::kFill) adSetup_.fill = std::atof(Argument(action).c_str());
        if (word == ReplayActions::kAudioFill) adSetup_.audioFill = Argument(action) == "1";
        if (word == ReplayActions::kAdFault) TakeAdFault(Argument(action));
        if (word == ReplayActions::kNetwork)
            if (auto mode = engine::Reachability::ParseOverride(Argument(action)))
                scene.GetSystem<engine::Reachability>().SetOverride(*mode);
    }
    if (step.kind == ReplayStep::Kind::Frame) AdStandIns::Apply(adSetup_, scene);
    auto standIn = AdStandIns::Mediation(scene);
    auto audio = AdStandIns::Audio(scene);
    for (const std::string& action : step.actions) {
        const std::string word = Word(action);
        if (word == ReplayActions::kReview) Review(Argument(action));
        if (word == ReplayActions::kFlow) AskFlow(Argument(action));
        if (word == ReplayActions::kClickLogo && audio) audio->ClickLogo();
        if (!standIn) continue;
        if (word == ReplayActions::kClose) standIn->CloseAd();
        if (word == ReplayActions::kReward) standIn->EarnReward();
        if (word == ReplayActions::kRefuse) standIn->RefuseReward();
        if (word == ReplayActions::kClick) standIn->ClickAd();
        if (word == ReplayActions::kClickMrec) standIn->ClickMrec();
    }
}

void ReplayPlayer::Review(const std::string& what) {
    auto& review = session_->scene().GetSystem<sdk::LocalReviewService>();
    const std::string word = Word(what);
    if (word == "sheet") review.ShowSheets();
    if (word == "close") review.CloseSheet();
    if (auto code = sdk::ParseReviewErrorCode(Argument(what))) {
        if (word == "request-error") review.SetRequestAnswer(*code);
        if (word == "launch-error") review.SetLaunchAnswer(*code);
    }
}

void ReplayPlayer::TakeAdFault(const std::string& what) {
    // An unknown fault name counts as none. The delay changes only when the action gives one, so
    // an earlier lateBy otherwise stays.
    adSetup_.fault = sdk::AdFaultFromName(Word(what)).value_or(sdk::AdFault::none);
    const std::string late = Argument(what);
    if (!late.empty()) adSetup_.lateBy = std::atof(late.c_str());
}

void ReplayPlayer::AskFlow(const std::string& request) {
    const game::GameView view(session_->game());
    const std::string word = Word(request);
    if (word == "start") view.StartGame();
    if (word == "secondchance") view.TakeSecondChance();
    if (word == "declinesecondchance") view.DeclineSecondChance();
    if (word == "restart") view.Restart();
    if (word == "next") view.StartNextLevel();
    if (word == "level") view.StartLevel(std::atoi(Argument(request).c_str()));
}

// Rebuilds the pointer's events from three flags. The button's state at the end settles the order:
// held with both edges set means release then press, while not held means press then release, a
// tap within one frame.
void ReplayPlayer::ApplyInput(const ReplayStep& step) {
    engine::Input& input = session_->scene().input();
    const glm::vec2 at{step.x, step.y};
    if (step.held) {
        if (step.released) input.ReleasePointer(at);
        // The test of the current button also presses when the recording shows it held without a
        // press edge but the session has it up. The release below covers the opposite case.
        if (step.pressed || !input.GetMouseButton()) input.PressPointer(at);
        input.MovePointer(at);
    } else {
        if (step.pressed) input.PressPointer(at);
        if (step.released || input.GetMouseButton()) input.ReleasePointer(at);
        input.MovePointer(at);
    }
    for (int key : step.keys) input.PressKey(key);
    if (step.scroll != 0) input.Scroll(step.scroll);
}

bool ReplayPlayer::Step() {
    if (done()) return false;
    // next_ moves on before the step is played, so nextStep already names the following one while
    // this one runs.
    const ReplayStep& step = file_.steps[next_++];
    ApplyActions(step);
    switch (step.kind) {
        case ReplayStep::Kind::Frame:
            ApplyInput(step);
            session_->Frame(step.dt);
            break;
        case ReplayStep::Kind::Pause:
            session_->Pause(true);
            break;
        case ReplayStep::Kind::Resume:
            session_->Pause(false);
            break;
    }
    return true;
}

void ReplayPlayer::PlayToEnd() {
    while (Step()) {
    }
}

std::vector<std::string> ReplayPlayer::Differences(std::size_t limit) {
    std::vector<std::string> out;
    Compare(file_.end.dump, StateDump::Game(session_.get()), "", out, limit);
    // Running out of readings is reported even when the states match, since the session then took
    // answers the recording never gave.
    if (time_->ranOut() && out.size() < limit)
        out.push_back("the game read the clock more often than in the recording");
    if (reachability_->ranOut() && out.size() < limit)
        out.push_back("the game asked for the network more often than in the recording");
    return out;
}

}  // namespace app
