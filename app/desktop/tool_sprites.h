#pragma once
// The looks of the pieces around the board, each painted at its size on the screen (again when
// that size changes): the colour button (a grey body tinted by its colour, its lip and shadow
// baked in, an untinted highlight, the same pressed in, and the ring of the held one), the
// dispenser, the finger hint, the iron and the paper sheet.

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "engine/present/color.h"

namespace app {

class SpriteImage;

class ToolSprites {
public:
    // Room around a button's face, as a share of its side, for the lip, shadow and ring.
    static constexpr float kButtonMargin = 0.16f;

    struct Sprite {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    struct ButtonLook {
        Sprite body, overlay, pressedBody, pressedOverlay, ring;
    };

    ToolSprites() = default;
    ~ToolSprites() { Release(); }
    ToolSprites(const ToolSprites&) = delete;
    ToolSprites& operator=(const ToolSprites&) = delete;

    // Each look for a face of the given size in pixels (textures include their margins).
    const ButtonLook& Button(SDL_Renderer* renderer, int side);
    const Sprite& Dispenser(SDL_Renderer* renderer, int cell, const engine::Color& colour);
    const Sprite& Finger(SDL_Renderer* renderer, int height, const engine::Color& skin);
    const Sprite& Iron(SDL_Renderer* renderer, int width, int height, const engine::Color& colour);
    const Sprite& Paper(SDL_Renderer* renderer, int width, int height, const engine::Color& colour);
    void Release();

private:
    using Painter = std::function<void(SpriteImage&)>;
    // Paints `sprite` again when its key (size, colour) changed.
    void Keep(Sprite& sprite, std::uint64_t& key, std::uint64_t wanted, SDL_Renderer* renderer,
              int width, int height, const Painter& paint);

    SDL_Renderer* renderer_ = nullptr;
    ButtonLook button_;
    std::uint64_t buttonKey_ = 0;
    Sprite dispenser_, finger_, iron_, paper_;
    std::uint64_t dispenserKey_ = 0, fingerKey_ = 0, ironKey_ = 0, paperKey_ = 0;
};

}  // namespace app
