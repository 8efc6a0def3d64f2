/*
 * Paints the backdrop and the plates pixel by pixel into an image in memory, then turns it into an
 * SDL texture. Paint splits the height into bands and gives each to PaintRows, which lays down the
 * mood's rows first and then blends the plates over them in list order, so a later plate covers an
 * earlier one. Nearly every shade on a plate comes from the pixel's signed distance to a rounded
 * outline. The bands share one image without a lock, which holds only while each writes nothing
 * outside its own rows.
 */
#include "app/desktop/plate_picture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <thread>

#include "app/desktop/sprite_image.h"

namespace app {

namespace {

const engine::Color kShadow{0.32f, 0.22f, 0.22f, 1};
constexpr float kLighten = 0.45f;

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

engine::Color Scaled(const engine::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Signed distance (pixels, negative inside) to a rounded rectangle.
float RoundedRect(float x, float y, const ScreenRect& r, float radius) {
    // The rectangle is shrunk by the radius and the radius taken off again at the end, which
    // rounds the corners. For 100 x 60 with radius 10, hx is 40 and hy 20; at the centre the
    // result is -20 - 10 = -30, the distance to the nearest side.
    float hx = r.width / 2 - radius, hy = r.height / 2 - radius;
    float qx = std::abs(x - r.centreX()) - hx, qy = std::abs(y - r.centreY()) - hy;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           radius;
}

// Share of a pixel covered, from the distance at its centre: 1 at -0.5 or less, 0.5 on the
// outline, 0 at 0.5 or more. This gives edges a ramp one pixel wide.
float Cover(float distance) {
    return SpriteImage::Clamp01(0.5f - distance);
}

}  // namespace

const engine::Color PlatePicture::kTop{0.992f, 0.957f, 0.925f, 1};
const engine::Color PlatePicture::kBottom{0.957f, 0.878f, 0.863f, 1};

engine::Color PlatePicture::FaceColour(const engine::Color& material) {
    // With 0.45 of the way to white, a channel of 0.2 becomes 0.56; the material's own alpha is
    // dropped.
    return Mix(material, engine::Color::White(), kLighten).WithAlpha(1);
}

// Rows from up to to (not included) of the picture; each row is painted on its own.
void PlatePicture::PaintRows(SpriteImage& image, const std::vector<Plate>& plates,
                             const MoodBackdrop& mood, int from, int to) {
    const int width = image.width();
    for (int y = from; y < to; ++y) mood.PaintRow(image, y);
    for (const Plate& plate : plates) {
        const ScreenRect& r = plate.rect;
        float side = std::min(r.width, r.height);
        // Skipping slivers also keeps r.height above zero for the division below.
        if (side < 2) continue;
        // Sizes follow the shorter side, with floors for small plates: a side of 400 gives radius
        // 17, depth 4.8 and blur 14.
        float radius = 0.035f * side + 3, depth = std::max(2.0f, 0.012f * side);
        float blur = std::max(3.0f, 0.035f * side);
        engine::Color face = FaceColour(plate.colour);
        ScreenRect edge = r;
        edge.y += depth;
        ScreenRect shadow = edge;
        shadow.y += depth * 0.8f;
        // The box leaves room for the shadow and is cut to this band. A plate crossing several
        // bands is painted in pieces that meet without a seam, since each pixel depends only on
        // its place in the whole picture.
        int x0 = std::max(0, int(r.x - 3 * blur)),
            x1 = std::min(width, int(r.x + r.width + 3 * blur));
        int y0 = std::max(from, int(r.y - 3 * blur)),
            y1 = std::min(to, int(r.y + r.height + depth * 2 + 3 * blur));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                float d = RoundedRect(px, py, r, radius);
                // Where the face covers the pixel whole, the shadow and the edge under it
                // cannot show.
                if (Cover(d) < 1) {
                    // Shadow first, then the edge, then the face: each covers part of the one
                    // before. The shadow fades over the span from one blur inside its outline to
                    // one blur outside.
                    float shade = RoundedRect(px, py, shadow, radius);
                    image.Blend(x, y,
                                kShadow.WithAlpha(
                                    0.28f * (1 - SpriteImage::Smooth(-blur, blur, shade))));
                    image.Blend(x, y, Scaled(face, 0.82f),
                                Cover(RoundedRect(px, py, edge, radius)));
                }
                // Cover is already 0 here, so the face would add nothing.
                if (d > 1) continue;
                // Lit from above: the face is a touch lighter at the top, the rim darker.
                float t = (py - r.y) / r.height;
                // t runs from 0 at the plate's top to 1 at its bottom, so the factor goes from
                // 1.02 down to 0.98.
                engine::Color c = Scaled(face, 1.02f - 0.04f * t);
                c = Mix(c, Scaled(face, 0.86f), 1 - SpriteImage::Smooth(0, 1.6f, -d));
                // A light bevel along the top edge, fading out down the sides.
                c = Mix(c, engine::Color::White(),
                        0.6f * (1 - SpriteImage::Smooth(1.5f, 3.5f, -d)) *
                            (1 - SpriteImage::Smooth(0.0f, 0.6f, t)));
                float inset = -d - 0.025f * side;
                c = Mix(c, Scaled(face, 0.93f),
                        0.8f * (1 - SpriteImage::Smooth(0, 1.2f, std::abs(inset))));
                image.Blend(x, y, c.WithAlpha(1), Cover(d));
            }
    }
}

SpriteImage PlatePicture::Paint(int width, int height, const std::vector<Plate>& plates,
                               const MoodBackdrop& mood, int bands) {
    SpriteImage image(width, height);
    // Bands of rows are painted side by side on the machine's cores.
    if (bands <= 0) bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    // Rounded up so that the bands reach the last row: 10 rows in 4 bands give 3, 3, 3 and 1. With
    // few rows the last bands may be empty, which the min() calls below turn into from == to.
    const int band = (height + bands - 1) / bands;
    std::vector<std::thread> painters;
    for (int i = 1; i < bands; ++i)
        painters.emplace_back(&PlatePicture::PaintRows, std::ref(image), std::cref(plates),
                              std::cref(mood), std::min(height, i * band),
                              std::min(height, (i + 1) * band));
    // The calling thread takes band 0, which is why the loop above starts at 1.
    PaintRows(image, plates, mood, 0, std::min(height, band));
    // The painters hold references to image, plates and mood, so all must finish before the image
    // is returned.
    for (std::thread& painter : painters) painter.join();
    return image;
}

SDL_Texture* PlatePicture::ToTexture(SDL_Renderer* renderer, const SpriteImage& picture) {
    SDL_Texture* texture = picture.ToTexture(renderer);
    // The picture is opaque, so it can be copied without blending. A null texture is passed on to
    // the caller.
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

SDL_Texture* PlatePicture::Make(SDL_Renderer* renderer, int width, int height,
                                const std::vector<Plate>& plates, const MoodBackdrop& mood) {
    return ToTexture(renderer, Paint(width, height, plates, mood));
}

SDL_Texture* PlatePicture::MakeGradientStrip(SDL_Renderer* renderer, int height,
                                             const MoodBackdrop& mood) {
    // At least one row, so a height of 0 still gives a valid strip.
    SpriteImage strip(1, std::max(1, height));
    PaintRows(strip, {}, mood, 0, strip.height());
    return ToTexture(renderer, strip);
}

}  // namespace app
