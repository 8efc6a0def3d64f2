#include "app/desktop/desktop_app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <utility>

#include "app/desktop/frame_pacer.h"
#include "app/desktop/gl_preloader.h"
#include "app/desktop/picture_drop.h"
#include "app/desktop/review_sheet_painter.h"
#include "app/desktop/sdl_url_opener.h"
#include "app/headless/run_session.h"
#include "app/headless/script_runner.h"
#include "game/view/game_view.h"

namespace app {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const engine::Color kBackground{0.965f, 0.933f, 0.886f, 1};
constexpr double kFixedStep = 1.0 / 60.0;
// A longer stall (the window dragged, the machine busy) counts as this much game time.
constexpr double kLongestStep = 0.25;
// While paused the window wakes this often (or at an event) to redraw itself.
constexpr int kPausedWaitMs = 100;
constexpr int kMinimumWidth = 180, kMinimumHeight = 320;

// Thrown from a scripted frame when the window is closed: the script ends there.
struct WindowClosed {};

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// SDL falls back to these when nothing else works; they show nothing.
bool IsStandInDriver(const char* driver) {
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// The Android back key counts as Escape.
bool IsEscape(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN &&
           (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

bool DesktopApp::DisplayFound() {
    // Without any of these SDL would only find a stand-in (after printing its probes' errors).
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        return false;
    // SDL counts these calls per subsystem, so the matching quit below leaves a video system that
    // was already up running. The driver has to be asked for in between, while one is loaded.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    bool found = asked || !IsStandInDriver(SDL_GetCurrentVideoDriver());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return found;
}

// Run has usually closed already; the second call finds null pointers and sdlUp_ false, and does
// nothing more.
DesktopApp::~DesktopApp() {
    Close();
}

int DesktopApp::Run() {
    runStart_ = Clock::now();
    std::optional<ReplayFile> replay;
    if (!options_.replayPath.empty()) {
        try {
            replay = ReplayFile::Read(options_.replayPath);
        } catch (const ReplayError& error) {
            std::cerr << "beads replay: " << error.what() << "\n";
            return ReplayCommand::kRefused;
        }
        // The window the replay's screen had.
        options_.width = replay->start.screenWidth;
        options_.height = replay->start.screenHeight;
    }
    if (!Open()) {
        Close();
        return 1;
    }
    if (replay) {
        PlayReplay(std::move(*replay));
    } else if (!options_.scriptPath.empty()) {
        PlayScript();
    } else {
        OpenSession();
        RunInteractive();
    }
    Close();
    return exitCode_;
}

bool DesktopApp::Open() {
    // Uncapped: the driver's own vsync default is turned off too.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, options_.uncapped ? "0" : "1");
    // The GL libraries load while SDL connects to the display.
    GlPreloader glLibraries;
    sdlUp_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!sdlUp_ || TTF_Init() != 0) {
        std::cerr << "Cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    window_ = SDL_CreateWindow("Beads", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Uint32 vsync = options_.uncapped ? 0 : SDL_RENDERER_PRESENTVSYNC;
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_ && window_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!renderer_) {
        std::cerr << "Cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    // A renderer may make the window again (hidden, then shown): that is no going away.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    FollowWindowSize(nullptr);
    canvas_ = std::make_unique<SdlCanvas>(renderer_, kFontPath);
    // The first frames need not wait for the backdrop's picture.
    world_.PaintBackdropInBackground(true);
    if (!options_.frameLogPath.empty()) {
        frameLog_ = std::make_unique<FrameTimeLog>(options_.frameLogPath);
        if (!frameLog_->good()) {
            std::cerr << "Cannot write the frame log to " << options_.frameLogPath << "\n";
            frameLog_.reset();
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        std::cerr << "frame log: " << options_.frameLogPath << ", renderer " << info.name
                  << ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", uncapped") << ", "
                  << pixelWidth_ << "x" << pixelHeight_ << " pixels, display "
                  << DisplayRefreshRate() << " Hz\n";
    }
    return true;
}

int DesktopApp::DisplayRefreshRate() const {
    SDL_DisplayMode mode{};
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0)
        return engine::AppFrameRate::kPlatformDefault;
    return mode.refresh_rate;
}

void DesktopApp::OpenSession() {
    SessionOptions session = options_.session;
    session.platformFrameRate = DisplayRefreshRate();
    session.screenWidth = pixelWidth_;
    session.screenHeight = pixelHeight_;
    session.webLockstep = false;
    session.recordReplays = true;
    session_ = std::make_unique<GameSession>(session, std::make_unique<engine::SystemTimeSource>());
    sound_ = SdlAudioOutput::AttachTo(session_->scene());
    // Played by a person, links open in the browser; a script's run only records them.
    session_->scene().GetSystem<engine::UrlOpening>().SetOpener(std::make_shared<SdlUrlOpener>());
    autoplayer_ = std::make_unique<ScriptedPlayer>(session_->game());
    lastCounter_ = SDL_GetPerformanceCounter();
}

void DesktopApp::RunInteractive() {
    while (Frame()) {
    }
}

// Keeps points and pixels apart: a 540 by 960 window on a double-density screen has 1080 by 1920
// pixels. Input needs both sizes to map the pointer, while the scene and painters work in pixels.
void DesktopApp::FollowWindowSize(engine::Scene* scene) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_) != 0) {
        // With no answer from the renderer, one point is taken as one pixel.
        pixelWidth_ = windowWidth;
        pixelHeight_ = windowHeight;
    }
    input_.SetSizes(windowWidth, windowHeight, pixelWidth_, pixelHeight_);
    if (scene) scene->input().SetScreenSize(pixelWidth_, pixelHeight_);
    if (scriptRun_) scriptRun_->SetScreenSize(pixelWidth_, pixelHeight_);
}

void DesktopApp::PollEvents(engine::Scene* scene) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        AppLife::Change change = life_.OnEvent(event);
        if (change == AppLife::Change::Quit) running_ = false;
        // A script plays the app's life itself (app pause, app resume): focus is not its.
        if (!scriptRun_) OnLifeChange(change);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            FollowWindowSize(scene);
        if (event.type == SDL_DROPFILE) {
            if (!scriptRun_ && !replaying_ && event.drop.file) droppedPicture_ = event.drop.file;
            SDL_free(event.drop.file);
            continue;
        }
        if (scriptRun_ || replaying_) {
            // The script (or the replay) holds the pointer; Escape still leaves.
            if (IsEscape(event)) running_ = false;
        } else if (scene && input_.Feed(event, *scene, ads_)) {
            running_ = false;
        }
    }
}

void DesktopApp::ImportDroppedPicture() {
    const std::string file = std::exchange(droppedPicture_, {});
    const game::PictureImportResult imported = PictureDrop::Import(file, session_->scene());
    if (!imported.saved) return;
    // The levels follow the shipped ones; before the first picture, the shipped ones are all.
    game::GameView view(session_->game());
    const int first =
        view.firstPictureLevel().value_or(static_cast<int>(session_->game().levels().size()));
    RebuildAndStart(first + imported.entry);
}

void DesktopApp::RebuildAndStart(int level) {
    // The levels are built with the scene: a new one needs the game built again.
    session_->Quit();
    autoplayer_.reset();
    session_.reset();
    sound_.reset();
    OpenSession();
    game::GameView(session_->game()).StartLevel(level);
}

void DesktopApp::OnLifeChange(AppLife::Change change) {
    // No session exists here while a script plays or before one is opened.
    if (!session_) return;
    if (change == AppLife::Change::Pause) session_->Pause(true);
    if (change == AppLife::Change::Resume) {
        session_->Pause(false);
        lastCounter_ = SDL_GetPerformanceCounter();  // the time away is no frame's time
    }
}

bool DesktopApp::Frame() {
    Clock::time_point start = Clock::now();
    engine::Scene& scene = session_->scene();
    if (options_.beforeEachPass) options_.beforeEachPass(pass_, scene);
    ++pass_;
    PollEvents(&scene);
    if (!running_) return false;
    if (!droppedPicture_.empty()) {
        ImportDroppedPicture();
        return true;
    }
    if (life_.paused()) {
        // The game gets no frames while away; the window only redraws what it shows (a run of
        // a set length never idles).
        if (!fixedStep()) SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
        Paint(&scene);
        Present();
        lastCounter_ = SDL_GetPerformanceCounter();
        return true;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    // Runs of a set length step a fixed 60 Hz, so a screenshot is the same every time.
    double dt = fixedStep() ? kFixedStep
                            : std::min(kLongestStep, double(now - lastCounter_) /
                                                         double(SDL_GetPerformanceFrequency()));
    lastCounter_ = now;
    // A measured step in whole microseconds, so the launch's replay file stays small.
    if (!fixedStep()) dt = std::round(dt * 1e6) / 1e6;

    Clock::time_point updateStart = Clock::now();
    if (options_.autoplay) autoplayer_->BeforeFrame();
    ads_.MakeRoomForBanner(scene, scene.input().screenHeight());
    session_->Frame(dt);
    if (std::optional<int> picture = game::GameView(session_->game()).pictureLevelToOpen()) {
        RebuildAndStart(*picture);
        return true;
    }
    if (sound_) sound_->Update();
    ++frame_;
    Clock::time_point paintStart = Clock::now();
    const bool screenshot = !options_.screenshotPath.empty() && frame_ >= options_.screenshotFrames;
    if (screenshot) world_.FinishLooks();
    Paint(&scene);
    if (screenshot) {
        if (!SaveScreenshot(options_.screenshotPath)) {
            std::cerr << "Cannot save the screenshot: " << SDL_GetError() << "\n";
            exitCode_ = 1;
        }
        running_ = false;
    }
    Clock::time_point presentStart = Clock::now();
    Present();
    RecordFrame(start, Milliseconds(paintStart - updateStart),
                Milliseconds(presentStart - paintStart), Milliseconds(Clock::now() - presentStart));
    // Played by a person, frames come no faster than the app's target frame rate.
    if (!fixedStep() && !options_.uncapped) PaceFrame(start, scene);
    if (options_.frames > 0 && frame_ >= options_.frames) running_ = false;
    return running_;
}

void DesktopApp::PaceFrame(Clock::time_point start, engine::Scene& scene) {
    const double took = Milliseconds(Clock::now() - start) / 1000.0;
    const int target = scene.GetSystem<engine::AppFrameRate>().targetFrameRate();
    const double wait = FramePacer::WaitSeconds(took, target);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

void DesktopApp::PlayScript() {
    try {
        app::RunScript script = app::RunScript::Load(options_.scriptPath);
        RunOptions runOptions;
        runOptions.dataDir = options_.session.dataDir;
        runOptions.verbose = options_.session.verbose;
        runOptions.symbols = options_.session.symbols;
        runOptions.scriptPath = options_.scriptPath;
        runOptions.fps = int(1 / kFixedStep + 0.5);
        runOptions.screenWidth = pixelWidth_;
        runOptions.screenHeight = pixelHeight_;
        runOptions.levels = options_.session.levels;
        runOptions.platformFrameRate = DisplayRefreshRate();
        RunSession run(runOptions);
        scriptRun_ = &run;
        lastFrameEnd_ = Clock::now();
        run.SetAfterStep([this, &run] { ScriptFrame(run); });
        ScriptRunner(run, script, [this, &run](const std::string& path) {
            return SaveScriptScreenshot(path, run);
        }).Run();
        run.SetAfterStep({});
        run.Quit();
    } catch (const WindowClosed&) {
        // Closed before the script's end: the run saved as it quit.
    } catch (const ScriptError& error) {
        std::cerr << error.what() << "\n";
        exitCode_ = kBadScript;
    } catch (const std::exception& error) {
        std::cerr << "beads: " << error.what() << "\n";
        exitCode_ = 1;
    }
    scriptRun_ = nullptr;
}

void DesktopApp::PlayReplay(ReplayFile file) {
    std::optional<ReplayPlayer> player;
    try {
        player.emplace(std::move(file));
    } catch (const ReplayError& error) {
        std::cerr << "beads replay: " << error.what() << "\n";
        exitCode_ = ReplayCommand::kRefused;
        return;
    }
    replaying_ = true;
    engine::Scene& scene = player->session().scene();
    // The launch up to the level's start is played unseen.
    while (player->nextStep() < player->file().end.levelStartStep && player->Step()) {
    }
    while (running_ && !player->done()) {
        Clock::time_point start = Clock::now();
        PollEvents(nullptr);
        for (int i = 0; i < options_.replaySpeed && player->Step(); ++i) {
        }
        Paint(&scene);
        Present();
        ++frame_;
        if (!options_.uncapped) PaceFrame(start, scene);
    }
    replaying_ = false;
    if (!player->done()) return;  // closed before its end
    const auto differences = player->Differences();
    if (differences.empty()) {
        std::cout << "replay: level " << player->file().end.levelIndex << " ended in its recorded state\n";
        return;
    }
    std::cerr << "beads replay: the replay did not end in its recorded state:\n";
    for (const auto& line : differences) std::cerr << "  " << line << "\n";
    exitCode_ = ReplayCommand::kDifferent;
}

void DesktopApp::ScriptFrame(RunSession& run) {
    // The run steps between two calls of this hook, so the time since the last one ended is the
    // update's cost.
    Clock::time_point start = lastFrameEnd_;
    double updateMs = Milliseconds(Clock::now() - start);
    engine::Scene* scene = run.session() ? &run.session()->scene() : nullptr;
    PollEvents(scene);
    // The script runner owns the loop, so an exception is what carries the stop out to PlayScript.
    if (!running_) throw WindowClosed{};
    Clock::time_point paintStart = Clock::now();
    Paint(scene);
    Clock::time_point presentStart = Clock::now();
    Present();
    ++frame_;
    RecordFrame(start, updateMs, Milliseconds(presentStart - paintStart),
                Milliseconds(Clock::now() - presentStart));
    lastFrameEnd_ = Clock::now();
}

void DesktopApp::Paint(engine::Scene* scene) {
    canvas_->Clear(kBackground);
    if (!scene) return;  // between a script's quit and relaunch
    world_.Paint(*scene, *canvas_, pixelHeight_);
    ui_.Paint(*scene, *canvas_, pixelHeight_);
    ads_.Paint(*scene, *canvas_, pixelWidth_, pixelHeight_);
    audioAds_.Paint(*scene, *canvas_, pixelHeight_);
    if (sound_) audioAds_.Hear(*scene, *sound_);
    ReviewSheetPainter::Paint(*scene, *canvas_, pixelWidth_, pixelHeight_);
    canvas_->Flush();
}

void DesktopApp::Present() {
    SDL_RenderPresent(renderer_);
    if (firstFrameShownMs_ >= 0) return;
    firstFrameShownMs_ = Milliseconds(Clock::now() - runStart_);
    // Work the first frame did not need begins once it is shown.
    if (sound_) sound_->StartMakingClips();
}

void DesktopApp::RecordFrame(Clock::time_point start, double updateMs, double paintMs,
                             double presentMs) {
    if (frameLog_)
        frameLog_->Record({Milliseconds(Clock::now() - start), updateMs, paintMs, presentMs});
}

bool DesktopApp::SaveScreenshot(const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // Both calls return 0 on success, and the PNG is written only if the read worked. The surface
    // is freed either way.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

std::string DesktopApp::SaveScriptScreenshot(const std::string& path, RunSession& run) {
    // What was presented is gone from the back buffer: draw the moment again, then read it.
    world_.FinishLooks();
    Paint(run.session() ? &run.session()->scene() : nullptr);
    if (!SaveScreenshot(path)) return SDL_GetError();
    if (options_.afterScriptScreenshot) options_.afterScriptScreenshot(path, run);
    return "";
}

void DesktopApp::Close() {
    if (frameLog_) {
        std::cerr << "frame times: " << frameLog_->Finish() << "\n";
        if (firstFrameShownMs_ >= 0)
            std::cerr << "first frame shown " << firstFrameShownMs_ << " ms after start\n";
        frameLog_.reset();
    }
    if (session_) session_->Quit();
    autoplayer_.reset();
    world_.Release();
    canvas_.reset();
    session_.reset();
    sound_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (sdlUp_) {
        TTF_Quit();
        SDL_Quit();
        sdlUp_ = false;
    }
}

}  // namespace app
