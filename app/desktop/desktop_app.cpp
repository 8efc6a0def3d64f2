#include "app/desktop/desktop_app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cctype>
#include <iostream>

#include "app/common/scripted_player.h"
#include "app/desktop/ad_painter.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/ui_painter.h"
#include "app/desktop/world_painter.h"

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

bool SaveScreenshot(SDL_Renderer* renderer, int width, int height, const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

int DesktopApp::Run() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::cerr << "Cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Beads", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options_.width, options_.height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::cerr << "Cannot open a window: " << SDL_GetError() << "\n";
        SDL_Quit();
        return 1;
    }

    int exitCode = 0;
    {
        GameSession session(options_.session, std::make_unique<engine::SystemTimeSource>());
        engine::Scene& scene = session.scene();
        scene.input().SetScreenSize(options_.width, options_.height);
        SdlCanvas canvas(renderer, kFontPath);
        WorldPainter world;
        UiPainter ui;
        AdPainter ads;
        ScriptedPlayer autoplayer(session.game());
        bool screenshotMode = !options_.screenshotPath.empty();
        Uint64 last = SDL_GetPerformanceCounter();
        bool running = true;
        for (int frame = 0; running; ++frame) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) Feed(event, scene, session, ads, running);
            Uint64 now = SDL_GetPerformanceCounter();
            // A screenshot run steps a fixed 60 Hz so the picture is the same every time.
            double dt = screenshotMode ? 1.0 / 60.0
                                       : double(now - last) / double(SDL_GetPerformanceFrequency());
            last = now;
            if (options_.autoplay) autoplayer.BeforeFrame();
            scene.Frame(dt);

            int height = scene.input().screenHeight();
            canvas.Clear(kBackground);
            world.Paint(scene, canvas, height);
            ui.Paint(scene, canvas, height);
            ads.Paint(scene, canvas, scene.input().screenWidth(), height);
            if (screenshotMode && frame + 1 >= options_.screenshotFrames) {
                if (!SaveScreenshot(renderer, scene.input().screenWidth(), height,
                                    options_.screenshotPath)) {
                    std::cerr << "Cannot save the screenshot: " << SDL_GetError() << "\n";
                    exitCode = 1;
                }
                running = false;
            }
            SDL_RenderPresent(renderer);
        }
        session.Quit();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return exitCode;
}

}  // namespace app
