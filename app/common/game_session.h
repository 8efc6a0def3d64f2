#pragma once
// One run of the game, shared by the desktop window and the headless runner: the data folder,
// the log file, the saved preferences, the config, and the game scene built on them.

#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "engine/io/reachability_probe.h"
#include "engine/io/settings.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/time/app_frame_rate.h"
#include "game/board/level_catalogue_file.h"
#include "game/scene/game_scene.h"

namespace app {

struct SessionOptions {
    std::string dataDir;     // empty: the XDG data folder
    std::string configPath;  // empty: the shipped config/game.json (see AssetFolder)
    bool logToFile = true;
    // The screen size the scene is built and laid out for; 0 keeps the input's default.
    int screenWidth = 0;
    int screenHeight = 0;
    // Also handed every log line (the headless runner keeps them for its dump).
    std::shared_ptr<engine::LogSink> logTap;
    // Information lines go to the terminal as well as to beads.log; otherwise the terminal
    // shows only warnings and errors.
    bool verbose = false;
    // Played in place of the shipped catalogue when given (benchmarks of boards larger than the
    // catalogue takes).
    std::optional<std::vector<game::CatalogueLevel>> levels;
    // The platform's own target frame rate the app starts with: the window hands in the
    // display's refresh rate (kPlatformDefault when the display does not say).
    int platformFrameRate = engine::AppFrameRate::kPlatformDefault;
    // Every frame waits for the web requests sent in it (the fixed-step runs, so their frames
    // are the same on any machine); the window turns it off and never waits.
    bool webLockstep = true;
    // Record the launch for replays (the data folder's replays/, one file a level ended).
    bool recordReplays = false;
    // A replay hands in the settings and the reachability answers it recorded.
    std::optional<engine::Settings> settings{};
    std::shared_ptr<engine::ReachabilityProbe> reachabilityProbe{};
    // The colour-blind symbols on for this run, whatever the stored setting (--symbols).
    bool symbols = false;
};

class ReplayRecorder;

class GameSession {
public:
    GameSession(SessionOptions options, std::unique_ptr<engine::TimeSource> timeSource);
    ~GameSession();

    engine::Scene& scene() { return *scene_; }
    game::GameScene& game() { return *game_; }
    // The app is going to the background or coming back.
    void Pause(bool paused);
    // Tells the game the app quits and saves what it holds.
    void Quit();
    // One frame of the scene (recorded when the launch is).
    void Frame(double dt);
    // Seeds the level-complete fill colour's choice.
    void SeedColourChoice(std::uint32_t seed);
    // The launch's recorder; null when it is not recorded.
    ReplayRecorder* recorder() { return recorder_.get(); }

private:
    std::shared_ptr<engine::LogSink> previousSink_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<game::GameScene> game_;
    std::unique_ptr<ReplayRecorder> recorder_;
    bool quit_ = false;
};

}  // namespace app
