#pragma once
// A small picture drawn on the CPU, pixel by pixel, then handed to the renderer as a texture.
// The world's looks (beads, pegs, plate, iron, ...) are painted once into such pictures at about
// their size on the screen, so a frame only copies them.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/present/color.h"

namespace app {

class SpriteImage {
public:
    SpriteImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Lays `color` (its alpha scaled by `coverage`, 0..1) over the pixel, as paint over paint.
    void Blend(int x, int y, const engine::Color& color, float coverage = 1.0f);
    // Sets a whole row to `color`, whatever was there.
    void FillRow(int y, const engine::Color& color);
    // Calls paint(x, y) with every pixel centre in the picture's own units: x and y from -0.5 at
    // the left / top edge to +0.5 at the right / bottom edge (of the longer side), y down.
    void ForEachPixel(const std::function<void(int, int, float, float)>& paint);
    engine::Color At(int x, int y) const;

    // A static texture of the picture (straight alpha, blending on); null when SDL refuses.
    SDL_Texture* ToTexture(SDL_Renderer* renderer) const;

    // 0 at and beyond `edge`, 1 well inside: one pixel of smoothing for a signed distance
    // `distance` (negative inside) measured in the picture's units.
    float Coverage(float distance) const { return Clamp01(0.5f - distance * scale_); }
    float scale() const { return scale_; }

    static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
    static float Smooth(float edge0, float edge1, float v);

private:
    int width_, height_;
    float scale_;  // pixels per unit
    std::vector<engine::Color> pixels_;
};

}  // namespace app
