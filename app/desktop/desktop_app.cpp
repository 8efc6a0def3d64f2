#include "app/desktop/desktop_app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cctype>
#include <iostream>

namespace app {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const engine::Color kBackground{0.965f, 0.933f, 0.886f, 1};

// SDL counts pixels from the top; the game counts them from the bottom.
glm::vec2 ToGame(int x, int y, int height) {
    return {float(x), float(height - y)};
}

void Feed(const SDL_Event& event, engine::Scene& scene, GameSession& session, AdPainter& ads,
          bool& running) {
    engine::Input& input = scene.input();
    int width = input.screenWidth(), height = input.screenHeight();
    switch (event.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (ads.TakePress(scene, {float(event.button.x), float(event.button.y)}, width, height))
                break;
            input.PressPointer(ToGame(event.button.x, event.button.y, height));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.ReleasePointer(ToGame(event.button.x, event.button.y, height));
            break;
        case SDL_MOUSEMOTION:
            input.MovePointer(ToGame(event.motion.x, event.motion.y, height));
            break;
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE) running = false;
            if (key < 128 && std::isalnum(int(key))) input.PressKey(std::tolower(int(key)));
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) session.Pause(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) session.Pause(false);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                input.SetScreenSize(event.window.data1, event.window.data2);
            break;
    }
}

// SDL falls back to these when nothing else works; they show nothing.
bool IsStandInDriver(const char* driver) {
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

}  // namespace

bool DesktopApp::DisplayFound() {
    // Without any of these SDL would only find a stand-in (after printing its probes' errors).
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    bool found = asked || !IsStandInDriver(SDL_GetCurrentVideoDriver());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return found;
}

DesktopApp::~DesktopApp() {
    Close();
}

int DesktopApp::Run() {
    if (!Open()) {
        Close();
        return 1;
    }
    while (Frame()) {
    }
    Close();
    return exitCode_;
}

bool DesktopApp::Open() {
    sdlUp_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!sdlUp_ || TTF_Init() != 0) {
        std::cerr << "Cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    window_ = SDL_CreateWindow("Beads", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, SDL_WINDOW_SHOWN);
    if (window_)
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_ && window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::cerr << "Cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    session_ = std::make_unique<GameSession>(options_.session,
                                             std::make_unique<engine::SystemTimeSource>());
    session_->scene().input().SetScreenSize(options_.width, options_.height);
    canvas_ = std::make_unique<SdlCanvas>(renderer_, kFontPath);
    autoplayer_ = std::make_unique<ScriptedPlayer>(session_->game());
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

bool DesktopApp::Frame() {
    engine::Scene& scene = session_->scene();
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Feed(event, scene, *session_, ads_, running);
    Uint64 now = SDL_GetPerformanceCounter();
    // Runs of a set length step a fixed 60 Hz, so a screenshot is the same every time.
    double dt = fixedStep() ? 1.0 / 60.0
                            : double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (options_.autoplay) autoplayer_->BeforeFrame();
    ads_.MakeRoomForBanner(scene, scene.input().screenHeight());
    scene.Frame(dt);
    ++frame_;

    int width = scene.input().screenWidth(), height = scene.input().screenHeight();
    canvas_->Clear(kBackground);
    world_.Paint(scene, *canvas_, height);
    ui_.Paint(scene, *canvas_, height);
    ads_.Paint(scene, *canvas_, width, height);
    if (!options_.screenshotPath.empty() && frame_ >= options_.screenshotFrames) {
        if (!SaveScreenshot()) {
            std::cerr << "Cannot save the screenshot: " << SDL_GetError() << "\n";
            exitCode_ = 1;
        }
        running = false;
    }
    SDL_RenderPresent(renderer_);
    if (options_.frames > 0 && frame_ >= options_.frames) running = false;
    return running;
}

bool DesktopApp::SaveScreenshot() {
    int width = session_->scene().input().screenWidth();
    int height = session_->scene().input().screenHeight();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, options_.screenshotPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

void DesktopApp::Close() {
    if (session_) session_->Quit();
    autoplayer_.reset();
    canvas_.reset();
    session_.reset();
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
