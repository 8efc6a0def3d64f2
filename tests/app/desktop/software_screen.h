#pragma once
// The painters' tests draw with no window: a software renderer into a surface of its own, the
// window's canvas on it, and its pixels read back.

#include <SDL.h>

#include <memory>
#include <string>

#include "app/desktop/sdl_canvas.h"

namespace testing_support {

struct Rgb {
    int r, g, b;
    int luminance() const { return (r * 3 + g * 6 + b) / 10; }
};

class SoftwareScreen {
public:
    // `font`: the canvas's font file (empty: no text). The canvas exists only once the surface
    // and its renderer were made; a test checks both.
    SoftwareScreen(int width, int height, const std::string& font = "");
    ~SoftwareScreen();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }
    app::SdlCanvas& canvas() { return *canvas_; }
    // The colour of the pixel at (x, y), origin top left.
    Rgb At(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<app::SdlCanvas> canvas_;
};

}  // namespace testing_support
