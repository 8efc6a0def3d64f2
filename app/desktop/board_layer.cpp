#include "app/desktop/board_layer.h"

#include <cmath>
#include <cstring>

#include "app/desktop/bead_sprites.h"
#include "app/desktop/sdl_canvas.h"

namespace app {

namespace {

class Hash {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) state_ = (state_ ^ b) * 1099511628211ull;
    }
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 1469598103934665603ull;
};

std::uint32_t Packed(const engine::Color& c) {
    auto b = c.ToBytes();
    return std::uint32_t(b.r) << 24 | std::uint32_t(b.g) << 16 | std::uint32_t(b.b) << 8 | b.a;
}

engine::Color Unpacked(std::uint32_t c) {
    return engine::Color::FromBytes(std::uint8_t(c >> 24), std::uint8_t(c >> 16),
                                    std::uint8_t(c >> 8), std::uint8_t(c));
}

}  // namespace

void BoardLayer::Release() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    drawn_.clear();
    baseKey_ = 0;
}

std::uint64_t BoardLayer::BaseKey(const WorldObjects& world, const ScreenProjection& view,
                                  const BeadSprites& sprites, int width, int height) const {
    Hash hash;
    hash.Add(width);
    hash.Add(height);
    hash.Add(sprites.cellPixels());
    for (const auto& plate : world.plates) {
        ScreenRect r = view.FlatRect(plate.bounds);
        hash.Add(std::lround(r.x)), hash.Add(std::lround(r.y));
        hash.Add(std::lround(r.width)), hash.Add(std::lround(r.height));
        hash.Add(Packed(plate.colour));
    }
    // The view is known by where two points land; the pins by where they stand in the world.
    for (glm::vec3 probe : {glm::vec3(0), glm::vec3(1, 0, 1)}) {
        ScreenPoint p = view.ToScreen(probe);
        hash.Add(p.x), hash.Add(p.y);
    }
    for (const auto& pin : world.pins) {
        hash.Add(pin.position);
        hash.Add(Packed(pin.colour));
    }
    return hash.value();
}

void BoardLayer::CollectResting(const WorldObjects& world, const ScreenProjection& view) {
    resting_.clear();
    for (const auto& bead : world.beads) {
        if (bead.flying) continue;
        ScreenPoint p = view.ToScreen(bead.position);
        if (!p.visible) continue;
        resting_.push_back({bead.serial, int(std::lround(p.x)), int(std::lround(p.y)), bead.shape,
                            Packed(bead.colour), bead.pressed});
    }
}

bool BoardLayer::FindAdditions() {
    additions_.clear();
    std::size_t kept = 0;
    for (const Resting& bead : resting_) {
        auto found = drawn_.find(bead.serial);
        if (found == drawn_.end()) {
            additions_.push_back(&bead);
            continue;
        }
        const Resting& old = found->second;
        if (old.x != bead.x || old.y != bead.y) return false;
        ++kept;
        if (!old.SameLook(bead)) additions_.push_back(&bead);
    }
    // A bead drawn before that is gone (or flying again) leaves a hole only a repaint fills.
    return kept == drawn_.size();
}

void BoardLayer::Paint(const WorldObjects& world, const ScreenProjection& view,
                       const BeadSprites& sprites, bool spritesRepainted, SdlCanvas& canvas,
                       int width, int height) {
    SDL_Renderer* renderer = canvas.renderer();
    if (renderer != renderer_ || width != width_ || height != height_) {
        Release();
        renderer_ = renderer;
        width_ = width, height_ = height;
        layer_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
        if (!layer_) return;
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    }
    if (!layer_) return;
    CollectResting(world, view);
    std::uint64_t key = BaseKey(world, view, sprites, width, height);
    if (spritesRepainted || key != baseKey_ || !FindAdditions()) {
        baseKey_ = key;
        RepaintAll(world, view, sprites, canvas, width, height);
    } else if (!additions_.empty()) {
        OnLayer(canvas, [&] { DrawBeads(additions_, sprites, canvas); });
        for (const Resting* bead : additions_) drawn_[bead->serial] = *bead;
    }
    SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(renderer, layer_, nullptr, &whole);
}

void BoardLayer::RepaintAll(const WorldObjects& world, const ScreenProjection& view,
                            const BeadSprites& sprites, SdlCanvas& canvas, int width, int height) {
    ++repaints_;
    std::vector<PlatePicture::Plate> plates;
    for (const auto& plate : world.plates)
        plates.push_back({view.FlatRect(plate.bounds), plate.colour});
    SDL_Texture* backdrop = PlatePicture::Make(canvas.renderer(), width, height, plates);
    OnLayer(canvas, [&] {
        if (backdrop) SDL_RenderCopy(canvas.renderer(), backdrop, nullptr, nullptr);
        const float side = float(sprites.pinSide());
        for (const auto& pin : world.pins) {
            ScreenPoint p = view.ToScreen(pin.position);
            batch_.Add(sprites.pin().body, p.x, p.y, side, side,
                       pin.colour.WithAlpha(kPinDiscAlpha));
        }
        for (const auto& pin : world.pins) {
            ScreenPoint p = view.ToScreen(pin.position);
            batch_.Add(sprites.pin().overlay, p.x, p.y, side, side, engine::Color::White());
        }
        batch_.Flush(canvas);
        std::vector<const Resting*> all;
        for (const Resting& bead : resting_) all.push_back(&bead);
        DrawBeads(all, sprites, canvas);
    });
    if (backdrop) SDL_DestroyTexture(backdrop);
    drawn_.clear();
    for (const Resting& bead : resting_) drawn_[bead.serial] = bead;
}

void BoardLayer::DrawBeads(const std::vector<const Resting*>& beads, const BeadSprites& sprites,
                           SdlCanvas& canvas) {
    const float side = float(sprites.beadSide());
    // Laid beads first, pressed ones over them (they are wider); bodies before overlays.
    for (bool pressed : {false, true}) {
        for (const Resting* bead : beads)
            if (bead->pressed == pressed)
                batch_.Add(sprites.Bead(bead->shape, pressed).body, float(bead->x), float(bead->y),
                           side, side, Unpacked(bead->colour));
        for (const Resting* bead : beads)
            if (bead->pressed == pressed)
                batch_.Add(sprites.Bead(bead->shape, pressed).overlay, float(bead->x),
                           float(bead->y), side, side, engine::Color::White());
        batch_.Flush(canvas);
    }
}

void BoardLayer::OnLayer(SdlCanvas& canvas, const std::function<void()>& draw) {
    SDL_Renderer* renderer = canvas.renderer();
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, layer_);
    draw();
    SDL_SetRenderTarget(renderer, before);
}

}  // namespace app
