#pragma once
// Finished UI shapes (a rounded rectangle with its fringe, a shadow) kept as pictures in one
// atlas texture, so that a shape drawn again costs two triangles instead of its hundred: a GPU
// renderer pays for each triangle. A shape is kept only once it has been asked for two frames
// in a row, so a shape that changes size or colour every frame (an animation) is simply drawn
// as before and never fills the atlas. When the atlas is full it is emptied and refilled, at
// most once a frame, so its memory stays one texture.
//
// A shape is kept by its look (the caller's key) and the fraction of a pixel where it starts
// (to 1/256 pixel); it is drawn on whole pixels at its size, so the picture is copied
// pixel for pixel. Fades tint the kept picture by the vertices' alpha.

#include <SDL.h>

#include <array>
#include <functional>
#include <map>
#include <set>

#include "engine/present/color.h"

namespace app {

class SdlCanvas;

struct ShapeKey {
    std::array<float, 12> values{};
    bool operator<(const ShapeKey& other) const { return values < other.values; }
};

class ShapeCache {
public:
    static constexpr int kAtlasSize = 2048;
    // Larger shapes are drawn directly: they would take too much of the atlas.
    static constexpr int kLargestSide = 1024;

    ShapeCache() = default;
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Paints the shape whose pixels lie within (x, y, width, height) in window pixels from its
    // kept picture, first making the picture with `paint` (which draws the shape moved by the
    // given offset) when it is asked for the second frame running. False when the caller
    // should draw the shape itself.
    bool Draw(SdlCanvas& canvas, const ShapeKey& key, float x, float y, float width, float height,
              float alpha, const std::function<void(float dx, float dy)>& paint);
    void NextFrame();
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    std::size_t shapes() const { return slots_.size(); }
    int atlasResets() const { return resets_; }

private:
    struct Slot {
        int x, y, width, height;
    };
    bool Allocate(int width, int height, Slot& slot);
    bool Render(SdlCanvas& canvas, const Slot& slot, float dx, float dy,
                const std::function<void(float dx, float dy)>& paint);
    void Empty();

    bool enabled_ = false;
    SDL_Texture* atlas_ = nullptr;
    SDL_Renderer* atlasOwner_ = nullptr;
    std::map<ShapeKey, Slot> slots_;
    std::set<ShapeKey> askedLastFrame_, askedThisFrame_;
    // Shelf packing: rows of slots left to right, each row as tall as its tallest slot.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool emptiedThisFrame_ = false;
    int resets_ = 0;
};

}  // namespace app
