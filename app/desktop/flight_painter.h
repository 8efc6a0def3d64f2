#pragma once
// What moves over the board: beads in flight from the held button, each with a short trail of
// its last screen positions (kept here by the bead object's serial), the burst where a bead lands
// (a ring of sparks in its colour) and the confetti of a finished level.

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "app/desktop/screen_projection.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/sprite_batch.h"
#include "game/view/world_view.h"

namespace app {

class BeadSprites;
class ScreenProjection;

class FlightPainter {
public:
    // Screen positions kept per bead for its trail.
    static constexpr std::size_t kTrailLength = 6;
    static constexpr int kBurstSparks = 10;
    static constexpr int kConfettiPieces = 70;

    void Paint(const game::WorldPicture& world, const ScreenProjection& view, const BeadSprites& sprites,
               SdlCanvas& canvas, int width, int height);
    std::size_t trailsKept() const { return trails_.size(); }

private:
    void PaintFlyingBeads(const game::WorldPicture& world, const ScreenProjection& view,
                          const BeadSprites& sprites);
    void PaintBurst(const engine::ParticleEffect& effect, const ScreenProjection& view,
                    const BeadSprites& sprites);
    void PaintConfetti(const engine::ParticleEffect& effect, int width, int height);

    std::unordered_map<std::uint64_t, std::deque<ScreenPoint>> trails_;
    SpriteBatch batch_;
    std::vector<CanvasVertex> confetti_;
};

}  // namespace app
