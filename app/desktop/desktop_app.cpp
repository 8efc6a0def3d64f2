#include "app/desktop/desktop_app.h"

#include <SDL.h>

#include <iostream>

#include "engine/scene/scene.h"

namespace app {

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;
}  // namespace

int DesktopApp::Run() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "Cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Beads", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::cerr << "Cannot open a window: " << SDL_GetError() << "\n";
        SDL_Quit();
        return 1;
    }

    engine::Scene scene(std::make_unique<engine::SystemTimeSource>());
    scene.input().SetScreenSize(kWidth, kHeight);
    scene.Load();
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) running = false;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        scene.Frame(double(now - last) / double(SDL_GetPerformanceFrequency()));
        last = now;
        SDL_SetRenderDrawColor(renderer, 246, 238, 226, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    scene.SendAppQuit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace app
