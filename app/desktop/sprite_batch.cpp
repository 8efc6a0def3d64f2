/*
 * Gathers sprites as triangles, six vertices each, in one list per texture, and hands those lists
 * to the canvas on Flush. Add and AddTurned both reach their list through VerticesOf, which opens
 * a group the first time a texture turns up after a flush. Sprites of textures A, B, A are thus
 * drawn A, A, B, so the last lies under B; flush in between where overlap matters. Groups hold
 * bare texture pointers, so a texture must live until the Flush that draws it.
 */
#include "app/desktop/sprite_batch.h"

#include <cmath>

#include "app/desktop/sdl_canvas.h"

namespace app {

// The reference holds only until the next call, since a new group may move the others.
std::vector<SDL_Vertex>& SpriteBatch::VerticesOf(SDL_Texture* texture) {
    for (std::size_t i = 0; i < used_; ++i)
        if (groups_[i].texture == texture) return groups_[i].vertices;
    if (used_ == groups_.size()) groups_.push_back({texture, {}});
    Group& group = groups_[used_++];
    group.texture = texture;
    group.vertices.clear();
    return group.vertices;
}

void SpriteBatch::Add(SDL_Texture* texture, float cx, float cy, float width, float height,
                      const engine::Color& tint) {
    if (!texture || tint.a <= 0) return;
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Within a pixel of the texture's own size counts as that size: 40.6 wanted for a 40 pixel
    // texture becomes 40.
    if (std::abs(width - float(textureWidth)) <= 1.0f &&
        std::abs(height - float(textureHeight)) <= 1.0f) {
        width = float(textureWidth);
        height = float(textureHeight);
    }
    // Only the top left corner is rounded; adding the size to it keeps the size exact. Centre 10
    // with width 5 gives left 7.5, rounded to 8, and right 13.
    float left = std::round(cx - width / 2), top = std::round(cy - height / 2);
    float right = left + width, bottom = top + height;
    SDL_Color c = ToSdl(tint);
    // Two triangles sharing the top-left to bottom-right diagonal: the software renderer takes
    // such a pair, in one colour, as one rectangle copy.
    SDL_Vertex a{{left, top}, c, {0, 0}}, b{{right, top}, c, {1, 0}}, d{{right, bottom}, c, {1, 1}},
        e{{left, bottom}, c, {0, 1}};
    auto& out = VerticesOf(texture);
    out.insert(out.end(), {a, b, d, a, d, e});
}

void SpriteBatch::AddTurned(SDL_Texture* texture, float cx, float cy, float width, float height,
                            float radians, const engine::Color& tint) {
    if (!texture || tint.a <= 0) return;
    float c = std::cos(radians), s = std::sin(radians);
    // Turns a corner given relative to the centre, then moves it into place. As y points down, a
    // positive angle turns clockwise on the screen.
    auto corner = [&](float x, float y, float u, float v) {
        return SDL_Vertex{{cx + x * c - y * s, cy + x * s + y * c}, ToSdl(tint), {u, v}};
    };
    float hw = width / 2, hh = height / 2;
    SDL_Vertex a = corner(-hw, -hh, 0, 0), b = corner(hw, -hh, 1, 0), d = corner(hw, hh, 1, 1),
               e = corner(-hw, hh, 0, 1);
    auto& out = VerticesOf(texture);
    out.insert(out.end(), {a, b, d, a, d, e});
}

void SpriteBatch::Flush(SdlCanvas& canvas) {
    for (std::size_t i = 0; i < used_; ++i)
        canvas.TexturedTriangles(groups_[i].texture, groups_[i].vertices);
    used_ = 0;
}

}  // namespace app
