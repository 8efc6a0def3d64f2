#pragma once
// The desktop front-end: an SDL2 window that feeds pointer and keys to the game scene and draws
// it every frame.

#include <SDL.h>

#include <memory>
#include <string>

#include "app/common/game_session.h"
#include "app/common/scripted_player.h"
#include "app/desktop/ad_painter.h"
#include "app/desktop/sdl_audio_output.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/ui_painter.h"
#include "app/desktop/world_painter.h"

namespace app {

struct DesktopOptions {
    SessionOptions session;
    int width = 540;
    int height = 960;
    // Above 0: run this many frames, then quit.
    int frames = 0;
    // With a screenshot path: run this many frames, save the window as a PNG and quit.
    std::string screenshotPath;
    int screenshotFrames = 90;
    // The scripted player plays at the pointer (a demo; the mouse still works).
    bool autoplay = false;
};

class DesktopApp {
public:
    explicit DesktopApp(DesktopOptions options) : options_(std::move(options)) {}
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // True when SDL finds a real display (not only its offscreen or dummy stand-in, unless
    // SDL_VIDEODRIVER asks for one).
    static bool DisplayFound();

    // Opens the window, runs frames until it is closed (or the frames asked for are done), and
    // closes it. Returns the process exit code.
    int Run();

private:
    bool Open();
    // One frame: events, the scene's step, painting, the screenshot. False once the run ends.
    bool Frame();
    void Close();
    bool SaveScreenshot();
    bool fixedStep() const { return !options_.screenshotPath.empty() || options_.frames > 0; }

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlUp_ = false;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<ScriptedPlayer> autoplayer_;
    std::shared_ptr<SdlAudioOutput> sound_;
    WorldPainter world_;
    UiPainter ui_;
    AdPainter ads_;
    Uint64 lastCounter_ = 0;
    int frame_ = 0;
    int exitCode_ = 0;
};

}  // namespace app
