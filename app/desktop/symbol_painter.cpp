/*
 * Turns symbols described in units of their own half size into brush calls in screen pixels. The
 * painters project a board position or a button, derive a half size from the cell or button width,
 * and hand the parts to Draw. PaintWrongMarks also keeps state between frames, the time each wrong
 * bead was first seen, which drives the badge's shake; it draws even when symbols are switched
 * off.
 */
#include "app/desktop/symbol_painter.h"

#include <cmath>
#include <numbers>
#include <unordered_set>

namespace app {

namespace {

const engine::Color kWrongInk{0.86f, 0.1f, 0.16f, 1};
const engine::Color kHalo{1, 1, 1, 0.95f};
// The wrong bead's badge: its centre up and right of the bead's, and its radius, in pin widths.
constexpr float kBadgeOffset = 0.34f, kBadgeRadius = 0.14f;
const engine::Color kPinInk{0.16f, 0.14f, 0.22f, 0.85f};

// With centre (100, 50) and half 10, the point (0.5, -1) lands at (105, 40).
glm::vec2 At(glm::vec2 centre, float half, game::SymbolPoint p) {
    return {centre.x + p.x * half, centre.y + p.y * half};
}

// Needs at least one point, as the sum is divided by their count.
glm::vec2 Centroid(const std::vector<glm::vec2>& points) {
    glm::vec2 sum{0, 0};
    for (glm::vec2 p : points) sum += p;
    return sum / float(points.size());
}

}  // namespace

// Weighs the channels by how bright the eye finds them; alpha plays no part. Yellow (1, 1, 0)
// comes to 0.886 and gets dark ink, red (1, 0, 0) to 0.299 and gets white.
engine::Color SymbolPainter::InkOn(const engine::Color& colour) {
    const float light = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    return light > 0.55f ? engine::Color{0.12f, 0.12f, 0.16f, 0.9f} : engine::Color{1, 1, 1, 0.92f};
}

// A sideways offset in cell widths: nine swings a second, at most 0.18, fading linearly. It is 0
// at both ends of the shake, so the badge neither jumps away nor snaps back.
float SymbolPainter::ShakeOffset(double age) {
    if (age < 0 || age >= kShakeSeconds) return 0;
    const double fade = 1 - age / kShakeSeconds;
    return float(0.18 * fade * std::sin(age * 2 * std::numbers::pi * 9));
}

void SymbolPainter::Draw(ShapeBrush& brush, const std::vector<game::SymbolPart>& parts, glm::vec2 centre,
                         float half, const engine::Color& ink) {
    using Kind = game::SymbolPart::Kind;
    for (const game::SymbolPart& part : parts) {
        std::vector<glm::vec2> points;
        for (const game::SymbolPoint& p : part.points) points.push_back(At(centre, half, p));
        switch (part.kind) {
            case Kind::Fill:
                brush.Polygon(Centroid(points), points, ink);
                break;
            case Kind::Line:
                // Repeating the first point makes the stroke return to its start.
                if (part.closed && !points.empty()) points.push_back(points.front());
                brush.Stroke(points, part.width * half, ink);
                break;
            // Disc and Circle take their centre from the first point, so such a part must hold
            // one.
            case Kind::Disc:
                brush.Circle(points.front(), part.radius * half, ink);
                break;
            case Kind::Circle:
                brush.Arc(points.front(), part.radius * half, part.width * half, 0,
                          2 * std::numbers::pi_v<float>, ink);
                break;
        }
    }
}

void SymbolPainter::PaintOnBoard(const game::WorldPicture& world, const ScreenProjection& view,
                                 float cellPixels, SdlCanvas& canvas) {
    ShapeBrush brush(canvas);
    const float half = cellPixels * 0.2f;
    // Cells under 7.5 pixels (1.5 / 0.2) show no symbols, which would be too small to read.
    if (world.symbolsOn && half >= 1.5f) {
        for (const auto& pin : world.pins) {
            if (!pin.symbol) continue;
            const ScreenPoint p = view.ToScreen(pin.position);
            // Dark over the pin's grey peg, whatever the colour to lay.
            if (p.visible)
                Draw(brush, game::BeadSymbolShape::PartsOf(*pin.symbol), {p.x, p.y}, half * 1.2f,
                     kPinInk);
        }
        for (const auto& bead : world.beads) {
            if (!bead.symbol || bead.flying || bead.pressed) continue;
            const ScreenPoint p = view.ToScreen(bead.position);
            if (p.visible)
                Draw(brush, game::BeadSymbolShape::PartsOf(*bead.symbol), {p.x, p.y}, half, InkOn(bead.colour));
        }
    }
    canvas.Flush();
}

void SymbolPainter::PaintWrongMarks(const game::WorldPicture& world, const ScreenProjection& view,
                                    float cellPixels, SdlCanvas& canvas) {
    ShapeBrush brush(canvas);
    std::unordered_set<std::uint64_t> stillWrong;
    for (const auto& bead : world.beads) {
        if (!bead.wrong) continue;
        stillWrong.insert(bead.serial);
        // An entry already there is kept, so the age counts from the first sighting. This comes
        // before the visibility test: a shake out of view still runs out.
        const double since = wrongSince_.try_emplace(bead.serial, world.time).first->second;
        const ScreenPoint p = view.ToScreen(bead.position);
        if (!p.visible) continue;
        // A badge on the bead's upper right, so the bead's own colour still shows: a red disc
        // edged in white, crossed out in white.
        const glm::vec2 centre{p.x + (kBadgeOffset + ShakeOffset(world.time - since)) * cellPixels,
                               p.y - kBadgeOffset * cellPixels};
        const float radius = kBadgeRadius * cellPixels;
        // The order matters: the red disc covers all but the halo's outer rim. At 40 pixels a cell
        // the radii are 6.72 and 5.6.
        brush.Circle(centre, radius * 1.2f, kHalo);
        brush.Circle(centre, radius, kWrongInk);
        Draw(brush, game::BeadSymbolShape::WrongMark(), centre, radius, kHalo);
    }
    // Forgets beads put right or gone, so the map does not grow and a bead that turns wrong again
    // shakes anew.
    std::erase_if(wrongSince_, [&](const auto& entry) { return !stillWrong.count(entry.first); });
    canvas.Flush();
}

void SymbolPainter::PaintOnButtons(const game::WorldPicture& world, const ScreenProjection& view,
                                   SdlCanvas& canvas) {
    if (!world.symbolsOn) return;
    ShapeBrush brush(canvas);
    for (const auto& button : world.buttons) {
        if (!button.symbol) continue;
        const ScreenRect r = view.FlatRect(button.bounds);
        const float half = r.width * 0.24f;
        // Leaves out symbols on buttons narrower than about 8.3 pixels (2 / 0.24).
        if (half < 2) continue;
        Draw(brush, game::BeadSymbolShape::PartsOf(*button.symbol), {r.centreX(), r.centreY()}, half,
             InkOn(button.colour));
    }
    canvas.Flush();
}

}  // namespace app
