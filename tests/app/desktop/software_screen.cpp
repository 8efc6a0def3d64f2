/*
 * Keeps a 32-bit surface, a software renderer drawing into it and a canvas on that renderer, each
 * made only if the one before it was.
 */
#include "software_screen.h"

#include <cstdint>

namespace testing_support {

SoftwareScreen::SoftwareScreen(int width, int height, const std::string& font)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (renderer_) canvas_ = std::make_unique<app::SdlCanvas>(renderer_, font);
}

SoftwareScreen::~SoftwareScreen() {
    // Members are destroyed after this body, so the canvas is released by hand while its renderer
    // still exists.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Rgb SoftwareScreen::At(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    std::uint8_t r, g, b;
    SDL_GetRGB(reinterpret_cast<const std::uint32_t*>(row)[x], surface_->format, &r, &g, &b);
    return {r, g, b};
}

}  // namespace testing_support
