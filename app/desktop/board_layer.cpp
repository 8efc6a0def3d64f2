/*
 * Keeps a cached texture of the resting scene and decides each frame how much of it to paint
 * again. Paint gathers the resting beads, settles the backdrop, then compares a hash of everything
 * but the beads with the last one. A difference repaints the whole layer; otherwise the beads are
 * compared one by one with those remembered in drawn_, and just the box around the differences is
 * repainted. Both paths go through RepaintPart, so they share one drawing order. The backdrop's
 * pixels may come from a worker thread, but its texture is made in Paint, on the thread that
 * draws.
 */
#include "app/desktop/board_layer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

#include "app/desktop/bead_sprites.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/sprite_image.h"

namespace app {

namespace {

class Hash {
public:
    // Four bytes at a step: the pins of a large board are hashed every frame.
    template <class T>
    void Add(const T& value) {
        // The size is rounded up to whole words, so 5 bytes take 8, and the zeroed tail keeps the
        // hash from reading stray memory.
        unsigned char bytes[(sizeof(T) + 3) / 4 * 4] = {};
        std::memcpy(bytes, &value, sizeof(T));
        for (std::size_t i = 0; i < sizeof(bytes); i += 4) {
            std::uint32_t word;
            std::memcpy(&word, bytes + i, 4);
            // The multiply after each xor makes the order of the values count, so two pins that
            // swap colours give another key.
            state_ = (state_ ^ word) * 1099511628211ull;
        }
    }
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 1469598103934665603ull;
};

std::uint32_t Packed(const engine::Color& c) {
    auto b = c.ToBytes();
    // Red takes the top byte and alpha the lowest: bytes 1, 2, 3, 4 pack to 0x01020304. Unpacked
    // must keep the same order.
    return std::uint32_t(b.r) << 24 | std::uint32_t(b.g) << 16 | std::uint32_t(b.b) << 8 | b.a;
}

engine::Color Unpacked(std::uint32_t c) {
    return engine::Color::FromBytes(std::uint8_t(c >> 24), std::uint8_t(c >> 16),
                                    std::uint8_t(c >> 8), std::uint8_t(c));
}

constexpr int kBackgroundBands = 2;

}  // namespace

BoardLayer::PixelBox BoardLayer::PixelBox::Around(float cx, float cy, int side) {
    // A pixel's margin either side of where the sprite batch rounds the sprite to.
    int x0 = int(std::floor(cx - float(side) / 2)) - 1, y0 = int(std::floor(cy - float(side) / 2)) - 1;
    // With cx = 100 and side = 13 the left edge is 93.5, floored to 93, less one is 92; x1 is then
    // 92 + 16 = 108, which is exclusive.
    return {x0, y0, x0 + side + 3, y0 + side + 3};
}

void BoardLayer::PixelBox::Add(const PixelBox& other) {
    // An empty box is skipped because its zero corners would otherwise stretch the union to the
    // window's origin.
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0), y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1), y1 = std::max(y1, other.y1);
}

BoardLayer::PixelBox BoardLayer::PixelBox::Within(int width, int height) const {
    // A box wholly outside comes back inverted, which empty() reports as empty: x from -20 to -5
    // becomes 0 to -5.
    return {std::max(0, x0), std::max(0, y0), std::min(width, x1), std::min(height, y1)};
}

void BoardLayer::DropBackdrop() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    if (strip_) SDL_DestroyTexture(strip_);
    backdrop_ = nullptr;
    strip_ = nullptr;
    // A worker already running can't be cancelled, so this blocks until it ends; its picture is
    // then thrown away with the future.
    if (pending_.valid()) pending_.wait();
    pending_ = {};
    toStart_ = false;
    toPaint_.clear();
    backdropKey_ = 0;
}

void BoardLayer::Release() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    DropBackdrop();
    drawn_.clear();
    baseKey_ = 0;
}

// Hashes what forces a full repaint when it changes. Beads are left out on purpose, since
// FindChanges tracks them singly and a landing bead must not repaint the whole layer.
std::uint64_t BoardLayer::BaseKey(const game::WorldPicture& world, const ScreenProjection& view,
                                  const BeadSprites& sprites, int width, int height) const {
    Hash hash;
    hash.Add(width);
    hash.Add(height);
    hash.Add(sprites.cellPixels());
    hash.Add(mood_.Key());
    for (const auto& plate : world.plates) {
        // Plates count here by whole pixels. A shift smaller than that still repaints the layer,
        // through EnsureBackdrop, whose own key takes the unrounded rectangle.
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
    // The colour as it stands (its bytes would cost four roundings a pin every frame).
    for (const auto& pin : world.pins) {
        hash.Add(pin.position);
        hash.Add(pin.colour);
    }
    return hash.value();
}

void BoardLayer::CollectResting(const game::WorldPicture& world, const ScreenProjection& view) {
    resting_.clear();
    for (const auto& bead : world.beads) {
        if (bead.flying) continue;
        // Centres are rounded to whole pixels before they are stored, so movement that rounds to
        // the same pixel is no change and costs no repaint.
        ScreenPoint p = view.ToScreen(bead.position);
        if (!p.visible) continue;
        resting_.push_back({bead.serial, int(std::lround(p.x)), int(std::lround(p.y)), BeadShape::IndexOf(bead.pool),
                            Packed(bead.colour), bead.pressed});
    }
}

BoardLayer::PixelBox BoardLayer::FindChanges(int beadSide) {
    // changed_ will point into resting_, so it holds good just until the next CollectResting;
    // RememberChanges has to run before then.
    changed_.clear();
    gone_.clear();
    PixelBox box;
    auto around = [beadSide](const Resting& bead) {
        return PixelBox::Around(float(bead.x), float(bead.y), beadSide);
    };
    std::size_t kept = 0;
    for (const Resting& bead : resting_) {
        auto found = drawn_.find(bead.serial);
        if (found == drawn_.end()) {
            changed_.push_back(&bead);
            box.Add(around(bead));
            continue;
        }
        ++kept;
        const Resting& old = found->second;
        if (old.x == bead.x && old.y == bead.y && old.SameLook(bead)) continue;
        // Pressed in place (and sunk a little): its old look goes as the new one comes.
        changed_.push_back(&bead);
        // Both places go into the box: the old one to wipe the former look, the new one to draw
        // the present look.
        box.Add(around(old));
        box.Add(around(bead));
    }
    // Serials are taken to be unique, so if as many beads were found as were drawn, none has gone
    // and the set need not be built. With 10 drawn and 9 found again, one is gone, even if a new
    // bead keeps the total at 10.
    if (kept == drawn_.size()) return box;
    present_.clear();
    for (const Resting& bead : resting_) present_.insert(bead.serial);
    for (const auto& [serial, old] : drawn_)
        if (!present_.count(serial)) {
            gone_.push_back(serial);
            box.Add(around(old));
        }
    return box;
}

void BoardLayer::RememberChanges() {
    for (const Resting* bead : changed_) drawn_[bead->serial] = *bead;
    for (std::uint64_t serial : gone_) drawn_.erase(serial);
    changed_.clear();
    gone_.clear();
}

void BoardLayer::StartBackdrop() {
    toStart_ = false;
    // Two bands: the thread that draws keeps a core of its own on a small machine.
    pending_ = std::async(std::launch::async,
                          [width = width_, height = height_, plates = std::move(toPaint_),
                           mood = mood_] {
                              return PlatePicture::Paint(width, height, plates, mood,
                                                         kBackgroundBands);
                          });
    toPaint_ = {};
}

void BoardLayer::FinishBackdrop() {
    // A picture still waiting for its next frame is begun first, or there would be nothing to wait
    // for. The result stays in pending_ until Paint takes it.
    if (toStart_) StartBackdrop();
    if (pending_.valid()) pending_.wait();
}

bool BoardLayer::TakeFinishedBackdrop(SDL_Renderer* renderer) {
    if (!pending_.valid()) return false;
    // A zero wait only polls. The task was launched with std::launch::async, so it can't be
    // reported as deferred.
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // If the worker threw, get() throws the same exception here, on the drawing thread.
    SpriteImage picture = pending_.get();
    pending_ = {};
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    backdrop_ = PlatePicture::ToTexture(renderer, picture);
    // The picture belongs to the layout it was begun for, so it takes that key; the caller has
    // already checked that this is still the wanted one.
    backdropKey_ = pendingKey_;
    ++backdropsMade_;
    return true;
}

bool BoardLayer::EnsureBackdrop(const game::WorldPicture& world, const ScreenProjection& view,
                                SdlCanvas& canvas, int width, int height) {
    std::vector<PlatePicture::Plate> plates;
    Hash hash;
    hash.Add(width);
    hash.Add(height);
    hash.Add(mood_.Key());
    for (const auto& plate : world.plates) {
        plates.push_back({view.FlatRect(plate.bounds), plate.colour});
        hash.Add(plates.back().rect);
        hash.Add(Packed(plate.colour));
    }
    const std::uint64_t key = hash.value();
    // The same layout is already on its way, so it is not begun again. With another key the code
    // falls through to DropBackdrop, which waits for the outdated worker.
    if (backdropPending() && pendingKey_ == key) {
        // Begun the frame after the gradient was first shown, so that frame had the cores.
        if (toStart_) StartBackdrop();
        return TakeFinishedBackdrop(canvas.renderer());
    }
    if (backdrop_ && key == backdropKey_) return false;
    DropBackdrop();
    if (!inBackground_) {
        backdrop_ = PlatePicture::Make(canvas.renderer(), width, height, plates, mood_);
        backdropKey_ = key;
        ++backdropsMade_;
        return true;
    }
    // The strip stands in for now. Returning true gets the layer painted with it at once, and a
    // second full repaint follows when TakeFinishedBackdrop returns true.
    strip_ = PlatePicture::MakeGradientStrip(canvas.renderer(), height, mood_);
    pendingKey_ = key;
    toPaint_ = std::move(plates);
    toStart_ = true;
    return true;
}

void BoardLayer::Paint(const game::WorldPicture& world, const ScreenProjection& view,
                       const BeadSprites& sprites, bool spritesRepainted, SdlCanvas& canvas,
                       int width, int height) {
    SDL_Renderer* renderer = canvas.renderer();
    // Textures belong to the renderer that made them and the layer has the window's size, so a
    // change of either drops everything and starts afresh.
    if (renderer != renderer_ || width != width_ || height != height_) {
        Release();
        renderer_ = renderer;
        width_ = width, height_ = height;
        layer_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
        if (!layer_) return;
        // The layer is opaque, so its copy overwrites the window's pixels without blending.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    }
    if (!layer_) return;
    // This comes before the choice below, because FindChanges and both repaints read resting_.
    CollectResting(world, view);
    bool backdropChanged = EnsureBackdrop(world, view, canvas, width, height);
    std::uint64_t key = BaseKey(world, view, sprites, width, height);
    if (spritesRepainted || backdropChanged || key != baseKey_) {
        baseKey_ = key;
        RepaintAll(world, view, sprites, canvas);
    } else if (PixelBox box = FindChanges(sprites.beadSide()).Within(width, height);
               !box.empty()) {
        ++partRepaints_;
        RepaintPart(world, view, sprites, canvas, box);
        RememberChanges();
    } else {
        // An empty box doesn't mean nothing changed: a bead outside the window is clipped away by
        // Within, yet drawn_ must still learn of it.
        RememberChanges();
    }
    SDL_Rect whole{0, 0, width, height};
    // The copy below goes straight to SDL, so drawing still held by the canvas is sent first to
    // keep its place underneath.
    canvas.Flush();
    SDL_RenderCopy(renderer, layer_, nullptr, &whole);
}

void BoardLayer::RepaintAll(const game::WorldPicture& world, const ScreenProjection& view,
                            const BeadSprites& sprites, SdlCanvas& canvas) {
    ++repaints_;
    RepaintPart(world, view, sprites, canvas, {0, 0, width_, height_});
    // Refilling from nothing also forgets beads that are gone, so the full repaint needs no gone_
    // list.
    drawn_.clear();
    for (const Resting& bead : resting_) drawn_[bead.serial] = bead;
}

void BoardLayer::RepaintPart(const game::WorldPicture& world, const ScreenProjection& view,
                             const BeadSprites& sprites, SdlCanvas& canvas, const PixelBox& box) {
    SDL_Renderer* renderer = canvas.renderer();
    const bool whole = box.x0 <= 0 && box.y0 <= 0 && box.x1 >= width_ && box.y1 >= height_;
    const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    OnLayer(canvas, [&] {
        // Sprites reaching over the box's edge are cut off here; without the clip, translucent
        // ones would be blended a second time onto pixels that aren't being repainted. It is set
        // after OnLayer has switched targets, since a clip applies to the current target.
        if (!whole) SDL_RenderSetClipRect(renderer, &rect);
        if (backdrop_) {
            // Source and destination are the same rectangle, so a part gets exactly the pixels a
            // full repaint would put there.
            SDL_RenderCopy(renderer, backdrop_, &rect, &rect);
        } else if (strip_) {
            // One column is stretched across the box, taken from the box's own rows so that the
            // gradient meets its surroundings.
            const SDL_Rect rows{0, rect.y, 1, rect.h};
            SDL_RenderCopy(renderer, strip_, &rows, &rect);
        }
        const int pinSide = sprites.pinSide();
        const float side = float(pinSide);
        for (bool overlay : {false, true})
            for (const auto& pin : world.pins) {
                ScreenPoint p = view.ToScreen(pin.position);
                if (!whole && !PixelBox::Around(p.x, p.y, pinSide).Overlaps(box)) continue;
                if (overlay)
                    batch_.Add(sprites.pin().overlay, p.x, p.y, side, side,
                               engine::Color::White());
                else
                    batch_.Add(sprites.pin().body, p.x, p.y, side, side,
                               pin.colour.WithAlpha(kPinDiscAlpha));
            }
        // The pins are handed over before any bead is added, which keeps them beneath the beads.
        batch_.Flush(canvas);
        inBox_.clear();
        for (const Resting& bead : resting_)
            if (whole || PixelBox::Around(float(bead.x), float(bead.y), sprites.beadSide())
                             .Overlaps(box))
                inBox_.push_back(&bead);
        DrawBeads(inBox_, sprites, canvas);
        // Queued drawing has to reach SDL while the clip still holds.
        canvas.Flush();
        if (!whole) SDL_RenderSetClipRect(renderer, nullptr);
    });
}

void BoardLayer::DrawBeads(const std::vector<const Resting*>& beads, const BeadSprites& sprites,
                           SdlCanvas& canvas) {
    const float side = float(sprites.beadSide());
    // Laid beads first, pressed ones over them (they are wider); bodies before overlays; shape
    // by shape, so a part of the layer painted again draws its beads in the order all of it does.
    std::vector<const Resting*> sorted(beads);
    // Stability matters: beads alike in both keys keep their order from resting_, so overlapping
    // ones stack the same way in a partial repaint as in a full one. The pair puts laid shape 5
    // before pressed shape 0.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Resting* a, const Resting* b) {
        return std::pair(a->pressed, a->shape) < std::pair(b->pressed, b->shape);
    });
    for (bool pressed : {false, true}) {
        for (const Resting* bead : sorted)
            if (bead->pressed == pressed)
                batch_.Add(sprites.Bead(bead->shape, pressed).body, float(bead->x), float(bead->y),
                           side, side, Unpacked(bead->colour));
        for (const Resting* bead : sorted)
            if (bead->pressed == pressed)
                batch_.Add(sprites.Bead(bead->shape, pressed).overlay, float(bead->x),
                           float(bead->y), side, side, engine::Color::White());
        // Flushing once per pass finishes the laid beads, overlays included, before the first
        // pressed body goes over them.
        batch_.Flush(canvas);
    }
}

void BoardLayer::OnLayer(SdlCanvas& canvas, const std::function<void()>& draw) {
    SDL_Renderer* renderer = canvas.renderer();
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    // Flushed on both sides of the switch: what was queued earlier belongs to the former target,
    // and what draw() queues belongs to the layer.
    canvas.Flush();
    SDL_SetRenderTarget(renderer, layer_);
    draw();
    canvas.Flush();
    SDL_SetRenderTarget(renderer, before);
}

}  // namespace app
