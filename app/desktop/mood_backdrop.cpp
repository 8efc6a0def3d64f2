/*
 * Holds a scene's background colours and round glows in window pixels and paints them one row at a
 * time. Of takes a scaled copy of the mood, PaintRow draws from that copy, and Key folds its
 * values into one number for comparing backdrops. A change of mood or window size needs a new copy
 * from Of.
 */
#include "app/desktop/mood_backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/desktop/plate_picture.h"
#include "app/desktop/sprite_image.h"
#include "game/shared/screen_parts.h"
#include "game/view/mood_view.h"

namespace app {

namespace {

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

std::uint64_t Mixed(std::uint64_t key, float value) {
    // The float's bits are copied, not converted, so even a tiny change counts.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (key ^ bits) * 1099511628211ull;
}

}  // namespace

MoodBackdrop MoodBackdrop::Plain() {
    return {PlatePicture::kTop, PlatePicture::kBottom, {}};
}

MoodBackdrop MoodBackdrop::Of(engine::Scene& scene, int width, int height) {
    const auto mood = game::MoodView::Of(scene);
    if (!mood) return Plain();
    MoodBackdrop backdrop{mood->top.WithAlpha(1), mood->bottom.WithAlpha(1), {}};
    const float scale = static_cast<float>(height) / game::screen::kHeight;
    const glm::vec2 middle{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    // The minus turns the mood's upward y into the window's downward one. At scale 2 a shape of
    // 100 by 60 becomes a circle of radius 60, from its shorter side.
    for (const game::MoodView::Shape& shape : mood->shapes)
        backdrop.spots.push_back(
            {{middle.x + shape.centre.x * scale, middle.y - shape.centre.y * scale},
             std::min(shape.size.x, shape.size.y) * scale / 2,
             shape.colour});
    return backdrop;
}

void MoodBackdrop::PaintRow(SpriteImage& image, int y) const {
    const int height = image.height(), width = image.width();
    image.FillRow(
        y, Mix(top, bottom, static_cast<float>(y) / static_cast<float>(std::max(1, height - 1))));
    const float row = static_cast<float>(y) + 0.5f;
    for (const Spot& spot : spots) {
        const float dy = row - spot.centre.y;
        // Rows the circle misses are skipped, and a radius of 0 has to go before the division
        // below.
        if (spot.radius <= 0 || std::fabs(dy) >= spot.radius) continue;
        const float half = std::sqrt(spot.radius * spot.radius - dy * dy);
        const int x0 = std::max(0, static_cast<int>(spot.centre.x - half));
        const int x1 = std::min(width, static_cast<int>(spot.centre.x + half) + 1);
        for (int x = x0; x < x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - spot.centre.x;
            // Halfway out this is 0.5, so a tint alpha of 0.4 blends at about 0.28.
            const float edge = 1.0f - std::sqrt(dx * dx + dy * dy) / spot.radius;
            if (edge <= 0) continue;
            // Strongest at the centre, fading to nothing at the rim.
            image.Blend(x, y, spot.tint.WithAlpha(1), spot.tint.a * std::sqrt(edge));
        }
    }
}

std::uint64_t MoodBackdrop::Key() const {
    std::uint64_t key = 14695981039346656037ull;
    for (const engine::Color* c : {&top, &bottom})
        for (float v : {c->r, c->g, c->b}) key = Mixed(key, v);
    for (const Spot& spot : spots)
        for (float v : {spot.centre.x, spot.centre.y, spot.radius, spot.tint.r, spot.tint.g,
                        spot.tint.b, spot.tint.a})
            key = Mixed(key, v);
    return key;
}

}  // namespace app
