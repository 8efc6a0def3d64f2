#include "app/desktop/shape_cache.h"

#include <cmath>

#include "app/desktop/sdl_canvas.h"

namespace app {

namespace {
// Where a shape starts within its first pixel is kept to 1/256 pixel: a software renderer
// covers a pixel or not, so a coarser step would move edge pixels in or out.
constexpr float kFractionSteps = 256;
// Clear pixels around each picture, so no neighbour bleeds in.
constexpr int kGutter = 1;
}  // namespace

ShapeCache::~ShapeCache() {
    if (atlas_) SDL_DestroyTexture(atlas_);
}

void ShapeCache::NextFrame() {
    askedLastFrame_.swap(askedThisFrame_);
    askedThisFrame_.clear();
    emptiedThisFrame_ = false;
}

void ShapeCache::Empty() {
    slots_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++resets_;
}

bool ShapeCache::Allocate(int width, int height, Slot& slot) {
    const int w = width + kGutter, h = height + kGutter;
    if (shelfX_ + w > kAtlasSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kAtlasSize) return false;
    slot = {shelfX_, shelfY_, width, height};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

bool ShapeCache::Draw(SdlCanvas& canvas, const ShapeKey& shape, float x, float y, float width,
                      float height, float alpha,
                      const std::function<void(float dx, float dy)>& paint) {
    if (!enabled_ || alpha <= 0) return false;
    float left = std::floor(x), top = std::floor(y);
    float fx = std::round((x - left) * kFractionSteps) / kFractionSteps;
    float fy = std::round((y - top) * kFractionSteps) / kFractionSteps;
    if (fx >= 1) left += 1, fx = 0;
    if (fy >= 1) top += 1, fy = 0;
    const int w = int(std::ceil(width + fx)), h = int(std::ceil(height + fy));
    if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return false;

    ShapeKey key = shape;
    key.values[10] = fx;
    key.values[11] = fy;
    auto found = slots_.find(key);
    if (found == slots_.end()) {
        askedThisFrame_.insert(key);
        if (!askedLastFrame_.count(key)) return false;
        Slot slot{};
        if (!Allocate(w, h, slot)) {
            if (emptiedThisFrame_) return false;
            // Pictures already drawn this frame are on their way (drawing to the atlas sends
            // them first), so the atlas may be reused at once.
            Empty();
            emptiedThisFrame_ = true;
            if (!Allocate(w, h, slot)) return false;
        }
        if (!Render(canvas, slot, float(slot.x) + fx - x, float(slot.y) + fy - y, paint))
            return false;
        found = slots_.emplace(key, slot).first;
    }
    askedThisFrame_.insert(key);
    const Slot& slot = found->second;
    const float size = float(kAtlasSize);
    float u0 = float(slot.x) / size, v0 = float(slot.y) / size;
    float u1 = float(slot.x + slot.width) / size, v1 = float(slot.y + slot.height) / size;
    float right = left + float(slot.width), bottom = top + float(slot.height);
    SDL_Color tint = ToSdl(engine::Color{1, 1, 1, alpha});
    // Two triangles sharing the top-left to bottom-right diagonal, in one colour: a software
    // renderer copies them as one rectangle.
    SDL_Vertex a{{left, top}, tint, {u0, v0}}, b{{right, top}, tint, {u1, v0}},
        d{{right, bottom}, tint, {u1, v1}}, e{{left, bottom}, tint, {u0, v1}};
    canvas.TexturedTriangles(atlas_, {a, b, d, a, d, e});
    return true;
}

bool ShapeCache::Render(SdlCanvas& canvas, const Slot& slot, float dx, float dy,
                        const std::function<void(float dx, float dy)>& paint) {
    SDL_Renderer* renderer = canvas.renderer();
    if (atlas_ && atlasOwner_ != renderer) {
        SDL_DestroyTexture(atlas_);
        atlas_ = nullptr;
    }
    if (!atlas_) {
        atlas_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   kAtlasSize, kAtlasSize);
        if (!atlas_) {
            enabled_ = false;
            return false;
        }
        atlasOwner_ = renderer;
        SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeNearest);
    }
    canvas.Flush();
    SDL_Texture* screen = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, atlas_) != 0) {
        enabled_ = false;
        return false;
    }
    SDL_BlendMode mode{};
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    // Drawn without blending, the picture keeps each pixel's own colour and coverage, which
    // blend onto the window later just as the shape itself would have.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_Rect area{slot.x, slot.y, slot.width + kGutter, slot.height + kGutter};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &area);
    SDL_Rect inside{slot.x, slot.y, slot.width, slot.height};
    SDL_RenderSetClipRect(renderer, &inside);
    paint(dx, dy);
    canvas.Flush();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_SetRenderTarget(renderer, screen);
    return true;
}

}  // namespace app
