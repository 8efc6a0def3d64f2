#pragma once
// The desktop front-end: a resizable, high-DPI aware SDL2 window that feeds the mouse, touches
// and keys to the game scene and draws it every frame at the display's rate. Minimising it (or
// leaving it for another window) pauses the app, coming back resumes it, closing it quits.
// With a script it plays the headless runner's script language in the window instead, at a
// fixed 60 Hz step.

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/common/game_session.h"
#include "app/common/replay_player.h"
#include "app/headless/replay_command.h"
#include "app/common/scripted_player.h"
#include "app/desktop/ad_painter.h"
#include "app/desktop/audio_ad_painter.h"
#include "app/desktop/sdl_audio_output.h"
#include "app/desktop/app_life.h"
#include "app/desktop/frame_time_log.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/ui_painter.h"
#include "app/desktop/window_input.h"
#include "app/desktop/world_painter.h"

namespace app {

class RunSession;

struct DesktopOptions {
    SessionOptions session;
    // The window's size in points (on a high-DPI screen it has more pixels).
    int width = 540;
    int height = 960;
    // Above 0: run this many frames, then quit.
    int frames = 0;
    // With a screenshot path: run this many frames, save the window as a PNG and quit.
    std::string screenshotPath;
    int screenshotFrames = 90;
    // The scripted player plays at the pointer (a demo; the mouse still works).
    bool autoplay = false;
    // Present as fast as the machine can (no vsync), to measure a frame's cost.
    bool uncapped = false;
    // A line per frame (its parts' times) to this file; a summary at the end to it and stderr.
    std::string frameLogPath;
    // Play this script (docs/headless.md) in the window, then quit.
    std::string scriptPath;
    // Play this replay in the window (speed: recorded steps a frame), then quit.
    std::string replayPath;
    int replaySpeed = 1;
    // Called after each screenshot a script saves, with the run that made it (tests look at the
    // scene there).
    std::function<void(const std::string& path, RunSession& run)> afterScriptScreenshot;
    // Called at the start of each pass of the loop of play, paused or not (tests push window
    // events there).
    std::function<void(int pass, engine::Scene& scene)> beforeEachPass;
};

class DesktopApp {
public:
    static constexpr int kBadScript = 2;

    explicit DesktopApp(DesktopOptions options) : options_(std::move(options)) {}
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // True when SDL finds a real display (not only its offscreen or dummy stand-in, unless
    // SDL_VIDEODRIVER asks for one).
    static bool DisplayFound();

    // Opens the window, runs frames until it is closed (or the frames asked for, or the script,
    // are done), and closes it. Returns the process exit code.
    int Run();

private:
    using Clock = std::chrono::steady_clock;

    bool Open();
    void OpenSession();
    void RunInteractive();
    void PlayScript();
    // Plays options_.replayPath from its level's start, replaySpeed steps a frame.
    void PlayReplay(ReplayFile file);
    // One frame of play: events, the scene's step, painting, the screenshot. False once the
    // run ends.
    bool Frame();
    // The window's part of a scripted frame (the run has stepped): events, painting, presenting.
    void ScriptFrame(RunSession& run);
    // Window events; input goes to the scene only when given.
    void PollEvents(engine::Scene* input);
    void OnLifeChange(AppLife::Change change);
    // A picture dropped on the window: imported, then the game is rebuilt with it and it starts.
    void ImportDroppedPicture();
    // The game built again (the old session quits and saves first), then this level started.
    void RebuildAndStart(int level);
    void FollowWindowSize(engine::Scene* scene);
    void Paint(engine::Scene* scene);
    void Present();
    // Waits out the rest of a frame that beat the app's target frame rate.
    void PaceFrame(Clock::time_point start, engine::Scene& scene);
    // The display's refresh rate in Hz, or the platform's default where it does not say.
    int DisplayRefreshRate() const;
    void RecordFrame(Clock::time_point start, double updateMs, double paintMs, double presentMs);
    bool SaveScreenshot(const std::string& path);
    std::string SaveScriptScreenshot(const std::string& path, RunSession& run);
    void Close();
    bool fixedStep() const { return !options_.screenshotPath.empty() || options_.frames > 0; }

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlUp_ = false;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<ScriptedPlayer> autoplayer_;
    std::shared_ptr<SdlAudioOutput> sound_;
    std::unique_ptr<FrameTimeLog> frameLog_;
    WorldPainter world_;
    UiPainter ui_;
    AdPainter ads_;
    AudioAdPainter audioAds_;
    WindowInput input_;
    AppLife life_;
    RunSession* scriptRun_ = nullptr;
    std::string droppedPicture_;
    bool replaying_ = false;
    Clock::time_point lastFrameEnd_;
    // From the start of Run to the end of the first present; negative until then.
    Clock::time_point runStart_;
    double firstFrameShownMs_ = -1;
    Uint64 lastCounter_ = 0;
    bool running_ = true;
    int frame_ = 0;
    int pass_ = 0;
    int exitCode_ = 0;
};

}  // namespace app
