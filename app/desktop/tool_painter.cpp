/*
 * Turns one WorldPicture into screen positions through the view and queues textured sprites for
 * them in batch_. PaintOnBoard draws what belongs on the board and PaintAbove what covers it; most
 * of the smaller painters they call just add to batch_ and leave the flush to the caller. Drawing
 * order is stacking order, so the batch has to be flushed before shapes go straight to the canvas,
 * as the arrows do. Textures come from sprites_, and sheetPixels_ carries the paper's picture size
 * from frame to frame.
 */
#include "app/desktop/tool_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/desktop/bead_sprites.h"
#include "app/desktop/screen_projection.h"
#include "app/desktop/sdl_canvas.h"

namespace app {

namespace {

// The paper's picture is never painted larger than this many pixels across.
constexpr float kLargestSheet = 320;

// Drawn at the texture's own pixel size, centred on the point; the white default leaves its
// colours as painted.
void Put(SpriteBatch& batch, const ToolSprites::Sprite& sprite, float cx, float cy,
         const engine::Color& tint = engine::Color::White()) {
    batch.Add(sprite.texture, cx, cy, float(sprite.width), float(sprite.height), tint);
}

}  // namespace

const engine::Color ToolPainter::kGuideColour{1.0f, 0.76f, 0.18f, 1};
const engine::Color ToolPainter::kLitPinGlow{1.0f, 0.9f, 0.45f, 1};
const engine::Color ToolPainter::kArrowColour{1.0f, 0.8f, 0.22f, 1};
const engine::Color ToolPainter::kArrowEdge{0.45f, 0.3f, 0.1f, 0.85f};
const engine::Color ToolPainter::kFlashEdge{0.2f, 0.14f, 0.3f, 0.55f};

void ToolPainter::PaintOnBoard(const game::WorldPicture& world, const ScreenProjection& view,
                               const BeadSprites& sprites, SdlCanvas& canvas) {
    SDL_Renderer* renderer = canvas.renderer();
    if (world.paper) {
        ScreenRect r = view.FlatRect(world.paper->bounds);
        if (r.width > 2 && r.height > 2) {
            // A sheet far larger than the window is painted smaller and stretched.
            float shrink = std::min(1.0f, kLargestSheet / std::max(r.width, r.height));
            // A sheet 640 by 480 on screen has a shrink of 0.5, so 320 by 240 is asked for and the
            // stretch below is 2. SheetPixels may return a slightly different size, which the
            // stretch makes up for.
            glm::ivec2 pixels = SheetPixels({int(r.width * shrink), int(r.height * shrink)});
            const auto& sheet = sprites_.Paper(renderer, pixels.x, pixels.y, world.paper->colour);
            // Stretched to the sheet's place: its picture has a margin for the soft edge.
            float stretchX = r.width / float(std::max(1, pixels.x)),
                  stretchY = r.height / float(std::max(1, pixels.y));
            batch_.Add(sheet.texture, r.centreX(), r.centreY(), sheet.width * stretchX,
                       sheet.height * stretchY, engine::Color::White());
            batch_.Flush(canvas);
        }
    }
    // These three only queue sprites, in stacking order: the glow lowest, then the guide's ring,
    // then the bounce's ring.
    PaintLitPinGlow(world, view, sprites);
    PaintGuide(world, view, sprites);
    PaintBounceFlash(world, view, sprites);
    // The dispenser is drawn while its nozzle is: the game hides it away from a board.
    if (world.dispenser && world.nozzle) {
        ScreenPoint p = view.ToScreen(*world.nozzle);
        ScreenPoint base = view.ToScreen(*world.dispenser);
        int cell = int(std::lround(sprites.cellPixels()));
        const auto& look = sprites_.Dispenser(renderer, std::max(8, cell), world.nozzleColour);
        // The nozzle's point only decides whether to draw; the place comes from the dispenser's
        // own point.
        if (p.visible && base.visible) {
            // The nozzle's tip (a quarter of the sprite above its bottom) over the pin.
            glm::vec2 at{base.x, base.y - look.height * 0.25f};
            // The recoil moves the sprite along the line to the pin it met. With the pin 40 pixels
            // to the right, a bounce of age 0 shifts it by 0.55 * 40 = 22 pixels, and an old
            // bounce shifts it by nothing.
            if (world.bounce) {
                ScreenPoint pin = view.ToScreen(world.bounce->pin);
                if (pin.visible)
                    at += glm::vec2(pin.x - base.x, pin.y - base.y) *
                          RecoilShare(world.bounce->age);
            }
            int windowWidth = 0, windowHeight = 0;
            SDL_GetRendererOutputSize(renderer, &windowWidth, &windowHeight);
            // Clamped after the recoil, so that a bounce at the window's edge cannot push the
            // sprite out.
            at = KeptInWindow(at, {float(look.width), float(look.height)},
                              {float(windowWidth), float(windowHeight)});
            Put(batch_, look, at.x, at.y);
            batch_.Flush(canvas);
            // The box is where the sprite was really drawn, after recoil and clamping, so the
            // beads are tested against what covers them.
            PaintWrongBeadsOver({at.x - look.width / 2.0f, at.y - look.height / 2.0f,
                                 float(look.width), float(look.height)},
                                world, view, sprites);
        }
    }
    // Sends the wrong beads queued last, or the glow and rings when no dispenser was drawn.
    batch_.Flush(canvas);
}

float ToolPainter::RecoilShare(double age) {
    if (age < 0 || age >= kRecoilSeconds) return 0;
    // Drawn most of the way into the pin it met, then sprung back with a small overshoot.
    double t = age / kRecoilSeconds;
    // The cosine first crosses zero at t = 0.2, which makes the overshoot: at t = 0.4 the share is
    // about -0.07, on the far side of the resting place. The factor (1 - t) brings it to exactly 0
    // at the end, so the sprite does not jump when the recoil stops.
    return float(kRecoilReach * std::exp(-4.0 * t) * std::cos(2.5 * M_PI * t) * (1 - t));
}

glm::vec2 ToolPainter::KeptInWindow(glm::vec2 centre, glm::vec2 size, glm::vec2 window) {
    // A window narrower than the sprite keeps it centred rather than flipping it from edge to edge.
    auto keep = [](float c, float half, float room) {
        // With a half size of 50 in a room of 800, a centre at 20 becomes 50 and one at 790
        // becomes 750. The test also keeps std::clamp's lower bound from passing its upper one,
        // which is undefined.
        return room >= 2 * half ? std::clamp(c, half, room - half) : room / 2;
    };
    return {keep(centre.x, size.x / 2, window.x), keep(centre.y, size.y / 2, window.y)};
}

engine::Color ToolPainter::BounceFlashColour(const engine::Color& wanted, double age) {
    if (age < 0 || age >= kFlashSeconds) return wanted.WithAlpha(0);
    // Three blinks, the last fading out.
    double blink = 0.5 + 0.5 * std::cos(2 * M_PI * kFlashBlinks * age / kFlashSeconds);
    double fade = 1 - std::pow(age / kFlashSeconds, 3.0);
    // The ring is brightest at ages 0, 0.25 and 0.5, and the floor of 0.35 keeps it in sight
    // between blinks. The cubic fade hardly shows at first: halfway through it is still 0.875.
    return wanted.WithAlpha(float(std::max(0.35, blink) * fade));
}

void ToolPainter::PaintBounceFlash(const game::WorldPicture& world, const ScreenProjection& view,
                                   const BeadSprites& sprites) {
    if (!world.bounce || world.bounce->age >= kFlashSeconds) return;
    ScreenPoint pin = view.ToScreen(world.bounce->pin);
    if (!pin.visible) return;
    engine::Color colour = BounceFlashColour(world.bounce->wanted, world.bounce->age);
    // Bolder than the guide, its colour edged in dark so that even white shows on the plate.
    float side = float(sprites.ringSide()) * 1.12f;
    // The edge's alpha follows the colour's, so the dark rim blinks and fades along with it.
    engine::Color edge = kFlashEdge.WithAlpha(kFlashEdge.a * colour.a);
    // The two dark rings go first, a little inside and outside the coloured ones. The three
    // coloured rings differ by 3 percent in size and overlap into one thick line.
    for (float scale : {0.9f, 1.1f})
        batch_.Add(sprites.ring(), pin.x, pin.y, side * scale, side * scale, edge);
    for (float scale : {0.97f, 1.0f, 1.03f})
        batch_.Add(sprites.ring(), pin.x, pin.y, side * scale, side * scale, colour);
}

void ToolPainter::PaintWrongBeadsOver(const ScreenRect& covered, const game::WorldPicture& world,
                                      const ScreenProjection& view, const BeadSprites& sprites) {
    const float side = float(sprites.beadSide());
    for (const auto& bead : world.beads) {
        if (!bead.wrong) continue;
        ScreenPoint p = view.ToScreen(bead.position);
        const float half = side / 2;
        // Skips a bead whose square lies wholly outside the box; one that just touches it is still
        // drawn again.
        if (!p.visible || p.x + half < covered.x || p.x - half > covered.x + covered.width ||
            p.y + half < covered.y || p.y - half > covered.y + covered.height)
            continue;
        const auto& look = sprites.Bead(BeadShape::IndexOf(bead.pool), false);
        batch_.Add(look.body, p.x, p.y, side, side, bead.colour);
        if (look.overlay) batch_.Add(look.overlay, p.x, p.y, side, side, engine::Color::White());
    }
}

glm::ivec2 ToolPainter::SheetPixels(glm::ivec2 wanted) {
    auto near = [](int last, int asked) {
        // Whole-number form of the one-tenth rule: after 300, asking for 330 keeps the old size
        // and 331 does not. A last size of 0 is never near, so the first call takes what is asked.
        return last > 0 && std::abs(asked - last) * 10 <= last;
    };
    // Both sides are replaced together, so the kept size is always one that was really asked for.
    if (!near(sheetPixels_.x, wanted.x) || !near(sheetPixels_.y, wanted.y)) sheetPixels_ = wanted;
    return sheetPixels_;
}

engine::Color ToolPainter::LitPinGlowColour(double time) {
    // Breathes with the guide ring, a little behind it.
    double phase = std::sin((time * kGuidePulse - 0.15) * 2 * M_PI);
    // The alpha moves between 0.35 and 0.85, so the glow never goes out while the pin is lit.
    return kLitPinGlow.WithAlpha(float(0.6 + 0.25 * phase));
}

void ToolPainter::PaintLitPinGlow(const game::WorldPicture& world, const ScreenProjection& view,
                                  const BeadSprites& sprites) {
    const engine::Color halo = LitPinGlowColour(world.time);
    const engine::Color core = engine::Color::White().WithAlpha(halo.a * 0.8f);
    const float cell = sprites.cellPixels();
    for (const auto& pin : world.pins) {
        if (!pin.lit) continue;
        ScreenPoint p = view.ToScreen(pin.position);
        if (!p.visible) continue;
        // A wide tinted spark with a smaller, fainter white one on top reads as a glow with a
        // bright middle.
        batch_.Add(sprites.spark(), p.x, p.y, cell * 2.2f, cell * 2.2f, halo);
        batch_.Add(sprites.spark(), p.x, p.y, cell * 1.0f, cell * 1.0f, core);
    }
}

void ToolPainter::PaintGuide(const game::WorldPicture& world, const ScreenProjection& view,
                             const BeadSprites& sprites) {
    double phase = std::sin(world.time * kGuidePulse * 2 * M_PI);
    // While a bounce flashes its pin's ring, the guide leaves that pin to it.
    std::optional<ScreenPoint> flashed;
    if (world.bounce && world.bounce->age < kFlashSeconds)
        flashed = view.ToScreen(world.bounce->pin);
    float side = float(sprites.ringSide()) * float(1.0 + 0.08 * phase);
    engine::Color tint = kGuideColour.WithAlpha(float(0.8 + 0.2 * phase));
    // The guide's own pin may also be among the lit ones, so candidates are gathered first and
    // repeats are dropped below; two translucent rings on one pin would look too strong.
    std::vector<ScreenPoint> marks;
    if (world.guide) marks.push_back(view.ToScreen(*world.guide));
    for (const auto& pin : world.pins)
        if (pin.lit) marks.push_back(view.ToScreen(pin.position));
    // A mark nearer than 0.3 of a cell to an earlier one counts as the same pin, 12 pixels for
    // cells of 40.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        bool repeated = false;
        for (std::size_t j = 0; j < i; ++j)
            repeated |= std::hypot(marks[i].x - marks[j].x, marks[i].y - marks[j].y) <
                        sprites.cellPixels() * 0.3f;
        if (flashed && std::hypot(marks[i].x - flashed->x, marks[i].y - flashed->y) <
                           sprites.cellPixels() * 0.3f)
            repeated = true;
        if (!repeated && marks[i].visible)
            batch_.Add(sprites.ring(), marks[i].x, marks[i].y, side, side, tint);
    }
}

void ToolPainter::PaintAbove(const game::WorldPicture& world, const ScreenProjection& view,
                             const BeadSprites& sprites, SdlCanvas& canvas) {
    SDL_Renderer* renderer = canvas.renderer();
    if (world.iron) {
        ScreenRect r = view.FlatRect(world.iron->bounds);
        if (r.width > 2 && r.height > 2)
            Put(batch_, sprites_.Iron(renderer, int(r.width), int(r.height), world.iron->colour),
                r.centreX(), r.centreY());
        batch_.Flush(canvas);
    }
    PaintButtons(world, view, renderer);
    // The arrows are sent directly as triangles, so the buttons must leave the batch first or they
    // would end up over them.
    batch_.Flush(canvas);
    PaintArrows(world, view, sprites, canvas);
    // The finger's height is taken from the first button's width, hence the need for at least one
    // button.
    if (world.finger && !world.buttons.empty()) {
        ScreenRect r = view.FlatRect(world.finger->bounds);
        ScreenRect button = view.FlatRect(world.buttons.front().bounds);
        int height = int(std::lround(button.width * 0.75f));
        const auto& look = sprites_.Finger(renderer, std::max(8, height), world.finger->colour);
        // The fingertip at the top of the finger's box, just under the button it points at.
        Put(batch_, look, r.centreX() + look.height * 0.09f, r.y + look.height * 0.45f);
        batch_.Flush(canvas);
    }
}

void ToolPainter::PaintArrows(const game::WorldPicture& world, const ScreenProjection& view,
                              const BeadSprites& sprites, SdlCanvas& canvas) {
    if (world.arrows.empty()) return;
    // A chevron pointing up at the board, bobbing a little, edged in dark.
    const float cell = sprites.cellPixels();
    // The floor of 10 pixels keeps the arrows readable on a board with tiny cells.
    const float size = std::max(10.0f, cell * 0.7f);
    const float bob = float(std::sin(world.time * kArrowBob * 2 * M_PI)) * size * 0.12f;
    std::vector<CanvasVertex> shapes;
    auto chevron = [&](ScreenPoint p, float scale, const engine::Color& colour) {
        const float w = size * 0.5f * scale, h = size * 0.55f * scale, t = size * 0.22f * scale;
        // The window's y runs down, so taking the bob away lifts the arrow when the sine is
        // positive.
        const float y = p.y - bob;
        CanvasVertex tip{p.x, y - h, colour}, left{p.x - w, y + h * 0.35f, colour},
            right{p.x + w, y + h * 0.35f, colour}, notch{p.x, y + h * 0.05f, colour};
        // Two triangles share the edge from tip to notch, which gives the head its hollow
        // underside.
        shapes.insert(shapes.end(), {tip, left, notch, tip, notch, right});
        // The shaft under the head.
        CanvasVertex a{p.x - t * 0.8f, y - h * 0.1f, colour}, b{p.x + t * 0.8f, y - h * 0.1f, colour},
            c{p.x + t * 0.8f, y + h * 0.8f, colour}, d{p.x - t * 0.8f, y + h * 0.8f, colour};
        shapes.insert(shapes.end(), {a, b, c, a, c, d});
    };
    for (const glm::vec3& at : world.arrows) {
        ScreenPoint p = view.ToScreen(at);
        if (!p.visible) continue;
        // The dark copy is 15 percent larger and comes first in the list, so it shows as a rim
        // around the coloured one.
        chevron(p, 1.15f, kArrowEdge);
        chevron(p, 1.0f, kArrowColour);
    }
    canvas.Triangles(shapes);
}

void ToolPainter::PaintButtons(const game::WorldPicture& world, const ScreenProjection& view,
                               SDL_Renderer* renderer) {
    for (const auto& button : world.buttons) {
        ScreenRect r = view.FlatRect(button.bounds);
        int side = int(std::lround(r.width));
        if (side < 4) continue;
        const auto& look = sprites_.Button(renderer, side);
        // The face sits in the middle of the sprite; the sprite's lip and shadow hang below.
        float cx = r.centreX(), cy = r.centreY();
        if (button.pressed) {
            // The body is tinted at full alpha whatever the button's own alpha is; the overlay
            // keeps its painted colours.
            Put(batch_, look.pressedBody, cx, cy, button.colour.WithAlpha(1));
            Put(batch_, look.pressedOverlay, cx, cy);
        } else {
            Put(batch_, look.body, cx, cy, button.colour.WithAlpha(1));
            Put(batch_, look.overlay, cx, cy);
        }
        if (button.chosen) Put(batch_, look.ring, cx, cy);
    }
}

}  // namespace app
