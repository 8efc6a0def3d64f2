/*
 * Holds straight-alpha float colours, one per pixel, row by row from the top. Painters walk the
 * pixels with ForEachPixel, work out shapes in units of the longer side, and lay paint down with
 * Blend, so later calls cover earlier ones. ToTexture then packs the result into bytes for SDL,
 * and the caller owns the texture it returns.
 */
#include "app/desktop/sprite_image.h"

#include <algorithm>

namespace app {

SpriteImage::SpriteImage(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      scale_(float(std::max(width_, height_))),
      pixels_(std::size_t(width_) * std::size_t(height_), engine::Color::Clear()) {}

// Eases from 0 at edge0 to 1 at edge1, flat at both ends; a quarter of the way gives about 0.16.
// The edges must differ, as their difference divides.
float SpriteImage::Smooth(float edge0, float edge1, float v) {
    float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

void SpriteImage::Blend(int x, int y, const engine::Color& color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float a = Clamp01(color.a * coverage);
    // Leaving here also keeps out above zero for the divisions below.
    if (a <= 0) return;
    engine::Color& under = pixels_[std::size_t(y) * width_ + x];
    // The paint below counts only as far as the new paint lets it through. Over a clear pixel keep
    // is 0, so the new colour stays undimmed; half-opaque white over solid black gives solid mid
    // grey.
    float keep = under.a * (1 - a);
    float out = a + keep;
    under.r = (color.r * a + under.r * keep) / out;
    under.g = (color.g * a + under.g * keep) / out;
    under.b = (color.b * a + under.b * keep) / out;
    under.a = out;
}

void SpriteImage::FillRow(int y, const engine::Color& color) {
    if (y < 0 || y >= height_) return;
    auto row = pixels_.begin() + std::ptrdiff_t(y) * width_;
    std::fill(row, row + width_, color);
}

void SpriteImage::ForEachPixel(const std::function<void(int, int, float, float)>& paint) {
    // Both axes share one scale, so circles stay round: in a 200 x 100 picture y spans only -0.25
    // to 0.25.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            paint(x, y, (float(x) + 0.5f - width_ * 0.5f) / scale_,
                  (float(y) + 0.5f - height_ * 0.5f) / scale_);
}

// Unlike Blend, this expects x and y inside the picture.
engine::Color SpriteImage::At(int x, int y) const {
    return pixels_[std::size_t(y) * width_ + x];
}

SDL_Texture* SpriteImage::ToTexture(SDL_Renderer* renderer) const {
    std::vector<std::uint32_t> packed(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        auto bytes = pixels_[i].ToBytes();
        packed[i] = std::uint32_t(bytes.a) << 24 | std::uint32_t(bytes.r) << 16 |
                    std::uint32_t(bytes.g) << 8 | std::uint32_t(bytes.b);
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, packed.data(), width_ * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace app
