#pragma once
// The game as a headless run drives it: one launch after another in the same data folder, a
// fixed frame step, the ad stand-in finishing its ads by itself unless told otherwise, and the
// scripted player at the pointer when asked. Game time counts across launches.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/ad_stand_ins.h"
#include "app/common/game_session.h"
#include "app/common/scripted_player.h"
#include "engine/io/reachability.h"
#include "engine/log/log.h"
#include "engine/time/time_source.h"
#include "sdk/ads_mediation/ad_fault.h"

namespace sdk {
class LocalAdsMediation;
class LocalAudioAds;
}

namespace app {

struct RunOptions {
    std::string dataDir;
    std::string scriptPath;
    int autoplay = 0;
    std::optional<int> level;
    std::uint32_t seed = 1;
    int fps = 60;
    int screenWidth = 540;
    int screenHeight = 960;
    double mistakes = 0;
    std::string dumpPath;  // "-": standard output
    // How many of the last records of each analytics file the dump holds; unset: every one.
    std::optional<std::size_t> dumpAnalyticsRecords;
    // The debug log's information lines go to the terminal too, not only to beads.log.
    bool verbose = false;
    // Played in place of the shipped catalogue when given (see SessionOptions::levels).
    std::optional<std::vector<game::CatalogueLevel>> levels;
    // The platform's target frame rate: headless a fixed value, the platform's default (the
    // window playing a script hands in its display's refresh rate).
    int platformFrameRate = engine::AppFrameRate::kPlatformDefault;
    // Every launch is recorded for replays (the data folder's replays/).
    bool recordReplays = true;
    // The colour-blind symbols on for this run (--symbols).
    bool symbols = false;
};

// Keeps every log line written while it is installed in a session (for a dump).
class KeptLogLines : public engine::LogSink {
public:
    void Write(const engine::LogLine& line) override;
    std::vector<engine::LogLine> Lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<engine::LogLine> lines_;
};

class RunSession {
public:
    explicit RunSession(const RunOptions& options);
    ~RunSession();

    GameSession* session() { return session_.get(); }
    bool running() const { return session_ != nullptr; }
    double frameSeconds() const { return frameSeconds_; }
    // Game time since the run began, over every launch.
    double elapsed() const { return elapsed_; }
    engine::ManualTimeSource* timeSource() { return timeSource_; }
    ScriptedPlayer* player() { return player_.get(); }
    // Every level the scripted player ended, over every launch.
    std::vector<PlayedLevel> playedLevels() const;
    // Their number, and one of them, without copying the list (a long run asks every frame).
    std::size_t playedCount() const;
    const PlayedLevel& playedLevel(std::size_t index) const;
    // The log lines of the run, kept only when a dump is asked for (empty otherwise).
    std::vector<engine::LogLine> logLines() const;

    // One frame: the ad stand-in and the scripted player set their part, then the scene runs.
    // While paused only the clocks move.
    void Step();
    void Pause(bool paused);
    void Quit();
    // A new launch in the same data folder, the wall clock going on from where it stood.
    void Relaunch();
    void StartLevel(int index);
    engine::WallTime wallNow() const;
    void SetWallNow(engine::WallTime now);
    // The local time zone's offset from UTC, kept over relaunches.
    void SetUtcOffset(std::chrono::seconds offset);
    std::chrono::seconds utcOffset() const { return utcOffset_; }

    // Called at the end of every step (the window paints and presents there; it may throw to
    // end the run when it is closed).
    void SetAfterStep(std::function<void()> hook) { afterStep_ = std::move(hook); }
    // The screen the scene lays out for, now and in later launches.
    void SetScreenSize(int width, int height);

    void SetPlaying(bool on);
    void SetAdAuto(bool on) { adAuto_ = on; }
    // The share of ad loads filled from now on, over relaunches too.
    void SetAdFill(double rate);
    // The ad on screen ends as soon as it may: a rewarded ad with its reward, an interstitial
    // once closable.
    void FinishAd() { finishAd_ = true; }
    std::shared_ptr<sdk::LocalAdsMediation> adStandIn();
    // How the ad stand-in misbehaves on shown ads from now on, over relaunches too; lateBy
    // (seconds) when given.
    void SetAdFault(sdk::AdFault fault, std::optional<double> lateBy);
    // Whether the audio-ad stand-in has spots to play from now on, over relaunches too.
    void SetAudioAdFill(bool fill);
    // Notes on the launch's recording what was done on the player's behalf (ReplayActions).
    void NoteAction(const std::string& action);
    void NoteAction(std::string_view word, std::string_view argument);
    void NoteAdFault();
    std::shared_ptr<sdk::LocalAudioAds> audioAdStandIn();

    // What the platform reports as its reachability from now on, over relaunches too: "auto"
    // (the routing table), "on" or "off".
    void SetNetwork(engine::ReachabilityOverride mode);

private:
    void Launch(engine::WallTime wallNow, std::chrono::seconds utcOffset);
    // After a step: the level of a picture the player just imported, opened.
    void OpenPictureLevel();
    void SteerAd();

    RunOptions options_;
    double frameSeconds_;
    double elapsed_ = 0;
    std::shared_ptr<KeptLogLines> logLines_;
    std::unique_ptr<GameSession> session_;
    engine::ManualTimeSource* timeSource_ = nullptr;
    std::chrono::seconds utcOffset_{0};
    engine::WallTime wallAtQuit_;
    std::unique_ptr<ScriptedPlayer> player_;
    std::vector<PlayedLevel> played_;
    bool playing_ = false;
    bool paused_ = false;
    bool adAuto_ = true;
    bool finishAd_ = false;
    AdStandIns::Setup adSetup_;
    std::function<void()> afterStep_;
    std::optional<engine::ReachabilityOverride> network_;
};

}  // namespace app
