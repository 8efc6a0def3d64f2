#pragma once
// Collects tinted sprites (quads of a texture) and draws all those of one texture in one call,
// textures in the order they were first used. A quad about the size of its texture is drawn at
// exactly that size on whole pixels, so the software renderer copies it without scaling.

#include <SDL.h>

#include <vector>

#include "engine/present/color.h"

namespace app {

class SdlCanvas;

class SpriteBatch {
public:
    // The texture centred on (cx, cy), width x height pixels.
    void Add(SDL_Texture* texture, float cx, float cy, float width, float height,
             const engine::Color& tint);
    // The same turned by `radians` about its centre.
    void AddTurned(SDL_Texture* texture, float cx, float cy, float width, float height,
                   float radians, const engine::Color& tint);
    void Flush(SdlCanvas& canvas);
    bool empty() const { return groups_.empty(); }

private:
    struct Group {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
    };
    std::vector<SDL_Vertex>& VerticesOf(SDL_Texture* texture);

    std::vector<Group> groups_;
    std::size_t used_ = 0;  // groups in use this round; the rest keep their storage
};

}  // namespace app
