/*
 * Drives the game through one launch after another in a single data folder, at a fixed frame
 * length and on a clock moved by hand. Launch builds a session with its time source and a scripted
 * player, puts back the ad and network settings kept here and runs a first frame; Step then moves
 * everything on by one frame, and Quit takes it down. Settings, played levels, elapsed time and
 * the wall clock outlive a launch, so the setters also work with no session. A Step can replace
 * the session, so pointers into it must be fetched again afterwards.
 */
#include "app/headless/run_session.h"

#include "app/common/ad_stand_ins.h"
#include "app/common/replay_actions.h"
#include "engine/scene/scene.h"
#include "game/view/game_view.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/audio_ads/local_audio_ads.h"

namespace app {

void KeptLogLines::Write(const engine::LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on writing.
std::vector<engine::LogLine> KeptLogLines::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// A frame rate below 1 counts as 1, which keeps the division defined: 60 gives steps of about
// 0.0167 s, 0 gives steps of 1 s. The first launch and its first frame happen in here, before a
// caller can set the after-step hook.
RunSession::RunSession(const RunOptions& options)
    : options_(options), frameSeconds_(1.0 / std::max(1, options.fps)) {
    // Without a dump nothing reads the lines again: a long run would only pile them up.
    if (!options_.dumpPath.empty()) logLines_ = std::make_shared<KeptLogLines>();
    Launch(engine::ManualTimeSource::DefaultStart(), utcOffset_);
}

RunSession::~RunSession() {
    Quit();
}

void RunSession::Launch(engine::WallTime wallNow, std::chrono::seconds utcOffset) {
    auto source = std::make_unique<engine::ManualTimeSource>(wallNow, utcOffset);
    // A plain pointer to a source the session is about to own: taken before the move, and valid
    // until Quit clears it.
    timeSource_ = source.get();
    SessionOptions sessionOptions{
        options_.dataDir, "", true, options_.screenWidth, options_.screenHeight, logLines_,
        options_.verbose, options_.levels, options_.platformFrameRate};
    sessionOptions.recordReplays = options_.recordReplays;
    sessionOptions.symbols = options_.symbols;
    session_ = std::make_unique<GameSession>(sessionOptions, std::move(source));
    session_->SeedColourChoice(options_.seed);
    // Going through the setters again puts the settings made so far on this launch's recording,
    // and the network mode into its new scene.
    if (adSetup_.fill) SetAdFill(*adSetup_.fill);
    if (adSetup_.audioFill) SetAudioAdFill(*adSetup_.audioFill);
    if (network_) SetNetwork(*network_);
    if (adSetup_.fault) NoteAdFault();
    player_ = std::make_unique<ScriptedPlayer>(session_->game());
    player_->SetMistakes(options_.mistakes, options_.seed);
    paused_ = false;
    // The app's first frame: its screen is up before anything is done to it.
    Step();
}

std::shared_ptr<sdk::LocalAdsMediation> RunSession::adStandIn() {
    if (!session_) return nullptr;
    return AdStandIns::Mediation(session_->scene());
}

std::shared_ptr<sdk::LocalAudioAds> RunSession::audioAdStandIn() {
    if (!session_) return nullptr;
    return AdStandIns::Audio(session_->scene());
}

// Without lateBy, a delay given earlier stays in force.
void RunSession::SetAdFault(sdk::AdFault fault, std::optional<double> lateBy) {
    adSetup_.fault = fault;
    if (lateBy) adSetup_.lateBy = lateBy;
    NoteAdFault();
}

// Needs adSetup_.fault to be set. The delay is written with six decimals, so 2.5 is noted as
// "2.500000" after the fault's name.
void RunSession::NoteAdFault() {
    std::string fault = sdk::AdFaultName(*adSetup_.fault);
    if (adSetup_.lateBy) fault += " " + std::to_string(*adSetup_.lateBy);
    NoteAction(ReplayActions::kAdFault, fault);
}

void RunSession::NoteAction(const std::string& action) {
    if (session_) session_->scene().GetSystem<ReplayActions>().Note(action);
}

void RunSession::NoteAction(std::string_view word, std::string_view argument) {
    if (session_) session_->scene().GetSystem<ReplayActions>().Note(word, argument);
}

void RunSession::SetAdFill(double rate) {
    adSetup_.fill = rate;
    NoteAction(ReplayActions::kFill, std::to_string(rate));
}

void RunSession::SetAudioAdFill(bool fill) {
    adSetup_.audioFill = fill;
    NoteAction(ReplayActions::kAudioFill, fill ? "1" : "0");
}

void RunSession::SetNetwork(engine::ReachabilityOverride mode) {
    network_ = mode;
    NoteAction(ReplayActions::kNetwork, engine::Reachability::OverrideName(mode));
    if (session_) session_->scene().GetSystem<engine::Reachability>().SetOverride(mode);
}

void RunSession::SteerAd() {
    AdStandIns::Apply(adSetup_, session_->scene());
    auto standIn = adStandIn();
    if (!standIn) return;
    auto overlay = standIn->overlay();
    if (!overlay) {
        // A finish request lasts until no ad is on screen. Made while none is up, it is dropped at
        // the next running frame and does not touch a later ad.
        finishAd_ = false;
        return;
    }
    if (!adAuto_ && !finishAd_) return;
    if (overlay->format == sdk::AdFormat::Rewarded) {
        // Unattended, a rewarded ad is watched to its end; told to finish, it ends now.
        if (finishAd_ && !overlay->rewardEarned) {
            NoteAction(ReplayActions::kReward);
            standIn->EarnReward();
        }
        if (finishAd_ || overlay->rewardEarned) {
            NoteAction(ReplayActions::kClose);
            standIn->CloseAd();
        }
    } else if (overlay->canClose) {
        // Even a finish request waits for canClose here, staying pending from frame to frame.
        NoteAction(ReplayActions::kClose);
        standIn->CloseAd();
    }
}

// Whether quit, paused or running, a step adds one frame to elapsed_, so timed waits still end
// when the app is gone. The ad and the player come before Frame so that it sees what they did.
// OpenPictureLevel comes last because it may destroy the session.
void RunSession::Step() {
    if (!session_) {
        // With no time source left, wallAtQuit_ carries the wall clock on: a relaunch after 10 s
        // of steps starts about 10 s later.
        wallAtQuit_ += std::chrono::duration_cast<engine::WallTime::duration>(
            std::chrono::duration<double>(frameSeconds_));
    } else if (paused_) {
        timeSource_->Advance(frameSeconds_);
    } else {
        SteerAd();
        if (playing_) player_->BeforeFrame();
        session_->Frame(frameSeconds_);
    }
    elapsed_ += frameSeconds_;
    if (afterStep_) afterStep_();
    OpenPictureLevel();
}

void RunSession::OpenPictureLevel() {
    if (!session_) return;
    // A picture made a level in play: the levels are built with the scene, so the game is built
    // again (a relaunch, as the window does) and the new level started.
    std::optional<int> level = game::GameView(session_->game()).pictureLevelToOpen();
    if (!level) return;
    // The level index was copied out above, since this destroys the game it came from. Launch runs
    // a Step of its own, so OpenPictureLevel is entered again during this call.
    Relaunch();
    game::GameView(session_->game()).StartLevel(*level);
}

void RunSession::SetScreenSize(int width, int height) {
    options_.screenWidth = width;
    options_.screenHeight = height;
    if (session_) session_->scene().input().SetScreenSize(width, height);
}

void RunSession::Pause(bool paused) {
    if (!session_ || paused_ == paused) return;
    paused_ = paused;
    session_->Pause(paused);
}

// A second call does nothing, so the destructor and Relaunch may call it in either state. The
// order matters: the played levels are copied before the player goes, the player goes before the
// game it was built on, and the wall time is read while the session still owns the clock.
void RunSession::Quit() {
    if (!session_) return;
    played_.insert(played_.end(), player_->playedLevels().begin(), player_->playedLevels().end());
    player_.reset();
    session_->Quit();
    wallAtQuit_ = timeSource_->WallNow();
    session_.reset();
    timeSource_ = nullptr;
}

void RunSession::Relaunch() {
    Quit();
    Launch(wallAtQuit_, utcOffset_);
}

void RunSession::SetUtcOffset(std::chrono::seconds offset) {
    utcOffset_ = offset;
    if (timeSource_) timeSource_->SetUtcOffset(offset);
}

std::vector<PlayedLevel> RunSession::playedLevels() const {
    std::vector<PlayedLevel> all = played_;
    if (player_)
        all.insert(all.end(), player_->playedLevels().begin(), player_->playedLevels().end());
    return all;
}

std::size_t RunSession::playedCount() const {
    return played_.size() + (player_ ? player_->playedLevels().size() : 0);
}

// Earlier launches come first: with 3 levels in played_, index 4 is the current player's second.
// The index must be below playedCount(). Use the reference at once, as a quit destroys the
// player's own list.
const PlayedLevel& RunSession::playedLevel(std::size_t index) const {
    if (index < played_.size()) return played_[index];
    return player_->playedLevels().at(index - played_.size());
}

std::vector<engine::LogLine> RunSession::logLines() const {
    return logLines_ ? logLines_->Lines() : std::vector<engine::LogLine>{};
}

engine::WallTime RunSession::wallNow() const {
    return timeSource_ ? timeSource_->WallNow() : wallAtQuit_;
}

void RunSession::SetWallNow(engine::WallTime now) {
    if (timeSource_)
        timeSource_->SetWallNow(now);
    else
        wallAtQuit_ = now;
}

void RunSession::StartLevel(int index) {
    if (!session_) return;
    NoteAction(ReplayActions::kFlow, "level " + std::to_string(index));
    game::GameView(session_->game()).StartLevel(index);
}

// Only a change from on to off releases the pointer, at its last position. The setting itself
// outlives a relaunch.
void RunSession::SetPlaying(bool on) {
    // The player lifts its finger when it stops.
    if (playing_ && !on && session_) {
        engine::Input& input = session_->scene().input();
        input.ReleasePointer(input.mousePosition());
    }
    playing_ = on;
}

}  // namespace app
