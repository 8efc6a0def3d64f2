#pragma once
// What stands still on the screen, kept in one window-sized opaque texture: the backdrop with its
// plates, the pins (faint disc tinted with the colour to lay, grey peg) and every bead resting on
// its pin, laid or pressed. Each frame copies it whole. When beads come to rest, are pressed in
// place (and sink a little), or are taken away, only the part of the layer they cover, before
// and after, is painted again, from the backdrop up, with every pin and bead reaching into it: so
// the layer is always what painting it all from the start would make. Anything else that changed
// (the layout, the pins, the looks) paints it all again. The backdrop's picture is made once per
// layout; when asked, it is painted on a worker thread, and until it is ready the layer shows
// the backdrop's plain gradient (then all of it is painted again over the picture).

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <future>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/desktop/mood_backdrop.h"
#include "app/desktop/plate_picture.h"
#include "app/desktop/sprite_batch.h"
#include "game/view/world_view.h"

namespace app {

class BeadSprites;
class SdlCanvas;

class BoardLayer {
public:
    // The faint disc's strength over the plate.
    static constexpr float kPinDiscAlpha = 0.5f;

    BoardLayer() = default;
    ~BoardLayer() { Release(); }
    BoardLayer(const BoardLayer&) = delete;
    BoardLayer& operator=(const BoardLayer&) = delete;

    // Brings the layer up to date and copies it to the window. `spritesRepainted` says the looks
    // were painted again since the last frame.
    void Paint(const game::WorldPicture& world, const ScreenProjection& view, const BeadSprites& sprites,
               bool spritesRepainted, SdlCanvas& canvas, int width, int height);
    void Release();
    // The colour mood the backdrop is painted in from the next Paint on.
    void SetMood(MoodBackdrop mood) { mood_ = std::move(mood); }

    // The backdrop's picture painted off the thread that draws, so a frame need not wait for it.
    void PaintBackdropInBackground(bool on) { inBackground_ = on; }
    // Waits for a backdrop being painted: the next Paint() shows it.
    void FinishBackdrop();
    // True while the layer shows the plain gradient in place of the backdrop's picture.
    bool backdropPending() const { return toStart_ || pending_.valid(); }

    // How many times the whole layer, and a part of it, were painted again (for tests and
    // benchmarks); and how many times the backdrop's picture was made.
    int repaints() const { return repaints_; }
    int partRepaints() const { return partRepaints_; }
    int backdropsMade() const { return backdropsMade_; }

private:
    struct Resting {
        std::uint64_t serial;
        int x, y;  // the centre, in whole pixels
        int shape;
        std::uint32_t colour;
        bool pressed;
        bool SameLook(const Resting& o) const {
            return shape == o.shape && colour == o.colour && pressed == o.pressed;
        }
    };
    // A box of whole pixels, [x0, x1) x [y0, y1).
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        void Add(const PixelBox& other);
        bool Overlaps(const PixelBox& other) const {
            return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
        }
        PixelBox Within(int width, int height) const;
        // The box a sprite of `side` pixels centred on (cx, cy) may touch.
        static PixelBox Around(float cx, float cy, int side);
    };

    std::uint64_t BaseKey(const game::WorldPicture& world, const ScreenProjection& view,
                          const BeadSprites& sprites, int width, int height) const;
    void CollectResting(const game::WorldPicture& world, const ScreenProjection& view);
    // Where the beads that changed since the layer was painted are and were, noting what to
    // remember of them; the box is empty when nothing changed.
    PixelBox FindChanges(int beadSide);
    void RememberChanges();
    // True when the backdrop's picture changed (the layer must be painted again over it).
    bool EnsureBackdrop(const game::WorldPicture& world, const ScreenProjection& view,
                        SdlCanvas& canvas, int width, int height);
    void StartBackdrop();
    // The picture painted elsewhere, once it is ready (it never waits for it).
    bool TakeFinishedBackdrop(SDL_Renderer* renderer);
    void DropBackdrop();
    void RepaintAll(const game::WorldPicture& world, const ScreenProjection& view,
                    const BeadSprites& sprites, SdlCanvas& canvas);
    // Paints the box of the layer again from the backdrop up.
    void RepaintPart(const game::WorldPicture& world, const ScreenProjection& view,
                     const BeadSprites& sprites, SdlCanvas& canvas, const PixelBox& box);
    void DrawBeads(const std::vector<const Resting*>& beads, const BeadSprites& sprites,
                   SdlCanvas& canvas);
    void OnLayer(SdlCanvas& canvas, const std::function<void()>& draw);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* layer_ = nullptr;
    SDL_Texture* backdrop_ = nullptr;
    MoodBackdrop mood_ = MoodBackdrop::Plain();
    // The gradient strip shown while the backdrop's picture is painted elsewhere.
    SDL_Texture* strip_ = nullptr;
    std::future<SpriteImage> pending_;
    std::uint64_t pendingKey_ = 0;
    std::vector<PlatePicture::Plate> toPaint_;  // waiting for the next frame to be begun
    bool toStart_ = false;
    bool inBackground_ = false;
    int width_ = 0, height_ = 0;
    std::uint64_t baseKey_ = 0, backdropKey_ = 0;
    std::unordered_map<std::uint64_t, Resting> drawn_;
    std::vector<Resting> resting_;
    // What FindChanges saw: beads new or changed, and serials gone.
    std::vector<const Resting*> changed_;
    std::vector<std::uint64_t> gone_;
    std::unordered_set<std::uint64_t> present_;
    std::vector<const Resting*> inBox_;
    SpriteBatch batch_;
    int repaints_ = 0, partRepaints_ = 0, backdropsMade_ = 0;
};

}  // namespace app
