#pragma once
// What stands still on the screen, kept in one window-sized texture: the backdrop with its plates,
// the pins (faint disc tinted with the colour to lay, grey peg) and every bead resting on its pin,
// laid or pressed. Each frame copies it whole. Beads that come to rest are drawn onto it as they
// come (a bead pressed in place is drawn over its old look); anything else that changed (the
// layout, the pins, a bead taken away) paints it again from the start.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "app/desktop/plate_picture.h"
#include "app/desktop/sprite_batch.h"
#include "app/desktop/world_scan.h"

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
    void Paint(const WorldObjects& world, const ScreenProjection& view, const BeadSprites& sprites,
               bool spritesRepainted, SdlCanvas& canvas, int width, int height);
    void Release();

    // How many full repaints and bead additions were made (for tests and benchmarks).
    int repaints() const { return repaints_; }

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

    std::uint64_t BaseKey(const WorldObjects& world, const ScreenProjection& view,
                          const BeadSprites& sprites, int width, int height) const;
    void CollectResting(const WorldObjects& world, const ScreenProjection& view);
    // The beads to draw onto the layer as it is; false when it must be painted from the start.
    bool FindAdditions();
    void RepaintAll(const WorldObjects& world, const ScreenProjection& view,
                    const BeadSprites& sprites, SdlCanvas& canvas, int width, int height);
    void DrawBeads(const std::vector<const Resting*>& beads, const BeadSprites& sprites,
                   SdlCanvas& canvas);
    void OnLayer(SdlCanvas& canvas, const std::function<void()>& draw);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* layer_ = nullptr;
    int width_ = 0, height_ = 0;
    std::uint64_t baseKey_ = 0;
    std::unordered_map<std::uint64_t, Resting> drawn_;
    std::vector<Resting> resting_;
    std::vector<const Resting*> additions_;
    SpriteBatch batch_;
    int repaints_ = 0;
};

}  // namespace app
