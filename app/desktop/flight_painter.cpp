/*
 * Draws the moving things over the board in two layers. Flying beads with their trails and the
 * landing bursts are projected from the world into one sprite batch, which is flushed first;
 * confetti is then built directly in window pixels as plain triangles. Bursts and confetti follow
 * from the effect's progress alone, while a trail gains at most one position per call, so its
 * length depends on how often Paint runs.
 */
#include "app/desktop/flight_painter.h"

#include <cmath>
#include <unordered_set>

#include "app/desktop/bead_sprites.h"
#include "app/desktop/screen_projection.h"
#include "engine/present/particle_effect.h"

namespace app {

namespace {

const engine::Color kConfettiColours[] = {{0.95f, 0.3f, 0.35f, 1}, {1.0f, 0.78f, 0.2f, 1},
                                          {0.3f, 0.7f, 0.95f, 1},  {0.4f, 0.82f, 0.45f, 1},
                                          {0.7f, 0.45f, 0.9f, 1},  {1.0f, 0.55f, 0.25f, 1}};

// A fixed pseudo-random number in 0..1 for a piece and a purpose, so the confetti is the same in
// every run.
float Noise(int piece, int purpose) {
    // Unsigned arithmetic wraps, so the mixing is well defined; only the low 24 bits are kept
    // because a float holds them exactly.
    std::uint32_t h = std::uint32_t(piece) * 747796405u + std::uint32_t(purpose) * 2891336453u;
    h ^= h >> 16;
    h *= 2246822519u;
    h ^= h >> 13;
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

float Progress(const engine::ParticleEffect& effect) {
    return effect.duration() > 0 ? float(std::min(1.0, effect.elapsed() / effect.duration()))
                                 : 0.5f;
}

}  // namespace

void FlightPainter::Paint(const game::WorldPicture& world, const ScreenProjection& view,
                          const BeadSprites& sprites, SdlCanvas& canvas, int width, int height) {
    PaintFlyingBeads(world, view, sprites);
    for (const auto& particle : world.particles)
        if (particle.kind != game::WorldPicture::Burst::LevelComplete)
            PaintBurst(*particle.effect, view, sprites);
    // Flushed before the confetti reaches the canvas, so the confetti lies over beads and bursts.
    batch_.Flush(canvas);
    for (const auto& particle : world.particles)
        if (particle.kind == game::WorldPicture::Burst::LevelComplete)
            PaintConfetti(*particle.effect, width, height);
    canvas.Triangles(confetti_);
    confetti_.clear();
}

void FlightPainter::PaintFlyingBeads(const game::WorldPicture& world, const ScreenProjection& view,
                                     const BeadSprites& sprites) {
    std::unordered_set<std::uint64_t> seen;
    const float cell = sprites.cellPixels();
    for (const auto& bead : world.beads) {
        if (!bead.flying) continue;
        ScreenPoint p = view.ToScreen(bead.position);
        if (!p.visible) continue;
        // Only beads both flying and visible are marked, so one that lands or leaves the view
        // loses its trail below.
        seen.insert(bead.serial);
        auto& trail = trails_[bead.serial];
        // The trail: soft dots in the bead's colour, smaller and fainter the older they are.
        for (std::size_t i = 0; i < trail.size(); ++i) {
            // With six dots kept, age runs from 1/7 for the newest to 6/7 for the oldest; the
            // extra 1 in the divisor keeps the oldest faintly visible, at alpha 0.55 / 7, about
            // 0.08.
            float age = float(trail.size() - i) / float(kTrailLength + 1);
            float size = cell * 0.55f * (1 - 0.6f * age);
            batch_.Add(sprites.spark(), trail[i].x, trail[i].y, size, size,
                       bead.colour.WithAlpha(0.55f * (1 - age)));
        }
        // Higher up means nearer the camera: a little larger.
        ScreenPoint board = view.ToScreen({bead.position.x, 0, bead.position.z});
        // A board point at depth 12 under a bead at depth 10 gives 1.2.
        float scale = board.visible && p.depth > 0 ? std::min(1.6f, board.depth / p.depth) : 1.0f;
        float side = float(sprites.beadSide()) * scale;
        const auto& look = sprites.Bead(BeadShape::IndexOf(bead.pool), false);
        batch_.Add(look.body, p.x, p.y, side, side, bead.colour);
        batch_.Add(look.overlay, p.x, p.y, side, side, engine::Color::White());
        // Added after drawing, so this position becomes a dot next frame. A bead that moved half a
        // pixel or less adds none, which keeps a still bead's trail from collapsing onto one spot.
        if (trail.empty() || std::hypot(trail.back().x - p.x, trail.back().y - p.y) > 0.5f)
            trail.push_back(p);
        while (trail.size() > kTrailLength) trail.pop_front();
    }
    std::erase_if(trails_, [&](const auto& entry) { return !seen.count(entry.first); });
}

void FlightPainter::PaintBurst(const engine::ParticleEffect& effect, const ScreenProjection& view,
                               const BeadSprites& sprites) {
    ScreenPoint centre = view.ToScreen(effect.position());
    if (!centre.visible) return;
    const float t = Progress(effect), cell = sprites.cellPixels();
    const engine::Color colour = effect.startColor();
    float ringSide = float(sprites.ringSide()) * (0.7f + 0.9f * t);
    batch_.Add(sprites.ring(), centre.x, centre.y, ringSide, ringSide,
               colour.WithAlpha(0.6f * (1 - t)));
    for (int i = 0; i < kBurstSparks; ++i) {
        float angle = float(i) * 2.0f * float(M_PI) / kBurstSparks + 0.3f;
        float r = cell * (0.45f + 0.75f * t);
        float size = std::max(3.0f, cell * 0.32f * (1 - 0.5f * t));
        batch_.Add(sprites.spark(), centre.x + r * std::cos(angle), centre.y + r * std::sin(angle),
                   size, size, colour.WithAlpha(1 - t));
    }
}

void FlightPainter::PaintConfetti(const engine::ParticleEffect& effect, int width, int height) {
    const float t = Progress(effect);
    const float piece = std::max(4.0f, float(width) * 0.014f);
    for (int i = 0; i < kConfettiPieces; ++i) {
        float x = Noise(i, 1) * float(width) + std::sin(t * 6 + float(i)) * piece * 2;
        float fall = 0.35f + 0.65f * Noise(i, 2);
        // Pieces start between 0.1 heights above the window and 0.3 down it, then fall 0.385 to
        // 1.1 heights by t = 1.
        float y = (-0.1f + Noise(i, 3) * 0.4f + t * 1.1f * fall) * float(height);
        float angle = t * (4 + 8 * Noise(i, 4)) + float(i);
        // Full opacity until two thirds of the effect, then a linear fade to nothing.
        engine::Color colour = kConfettiColours[i % std::size(kConfettiColours)].WithAlpha(
            std::min(1.0f, 3.0f * (1 - t)));
        float c = std::cos(angle), s = std::sin(angle);
        // The height swings between 40% and 100%, out of step with the spin, so the piece seems to
        // tumble.
        float hw = piece * 0.5f,
              hh = piece * 0.3f * (0.4f + 0.6f * std::abs(std::cos(angle * 1.7f)));
        auto corner = [&](float u, float v) {
            return CanvasVertex{x + u * c - v * s, y + u * s + v * c, colour};
        };
        CanvasVertex a = corner(-hw, -hh), b = corner(hw, -hh), d = corner(hw, hh),
                     e = corner(-hw, hh);
        confetti_.insert(confetti_.end(), {a, b, d, a, d, e});
    }
}

}  // namespace app
