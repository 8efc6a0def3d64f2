/*
 * Paints the textures for beads, pins, the ring and the spark at the size a pin spacing has on
 * screen. Ensure has to come first: it stores the renderer and size, drops outdated textures and
 * paints the pin, ring and spark at once. Beads wait until Bead first asks for a shape, so shapes
 * that are not used are not painted. Beads and pins have a grey body to be tinted and an untinted
 * overlay, which is left null when the size is too small for detail.
 */
#include "app/desktop/bead_sprites.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/desktop/sprite_image.h"

namespace app {

namespace {

// The bead's radius in pin spacings: laid beads leave a gap, pressed ones fuse with their
// neighbours.
constexpr float kLaidRadius = 0.44f;
// Two pressed beads side by side span 0.5 + 0.5, exactly one spacing, so they touch. Laid ones
// span 0.88 and leave 0.12 between them.
constexpr float kPressedRadius = 0.5f;
// Painted again when the pin size moves by more than this fraction.
constexpr float kRepaintChange = 0.06f;
// In bead radii with y pointing down, so the shadow falls to the lower right, away from the light.
const glm::vec2 kShadowOffset{0.10f, 0.16f};
const glm::vec2 kLightFrom = glm::normalize(glm::vec2(-0.55f, -0.83f));

// The level is clamped because the shading sums can pass 1, as with the cone's 0.80 + 0.22.
engine::Color Grey(float level, float alpha = 1) {
    level = SpriteImage::Clamp01(level);
    return {level, level, level, alpha};
}

// Takes the pointer by reference and clears it, so releasing twice does not destroy a texture
// twice, and Bead can tell that it must paint again.
void Destroy(SDL_Texture*& texture) {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
}

int Side(float cells, float cellPixels) {
    return std::max(3, int(std::lround(cells * cellPixels)));
}

}  // namespace

// Returns true when everything was dropped for repainting. The size is compared with the one last
// painted, not last asked for, so a slow zoom adds up until it passes the limit: textures painted
// at 50 pixels serve from 47 to 53.
bool BeadSprites::Ensure(SDL_Renderer* renderer, float cellPixels) {
    cellPixels = std::max(1.0f, cellPixels);
    if (renderer == renderer_ && cellPixels_ > 0 &&
        std::abs(cellPixels - cellPixels_) <= kRepaintChange * cellPixels_)
        return false;
    // Has to run before the new size is stored, because it sets the size to 0.
    Release();
    renderer_ = renderer;
    cellPixels_ = cellPixels;
    beadSide_ = Side(kBeadSpriteCells, cellPixels);
    pinSide_ = Side(kPinSpriteCells, cellPixels);
    ringSide_ = Side(kRingSpriteCells, cellPixels);
    PaintPin();
    PaintRingAndSpark();
    return true;
}

// The index must be from 0 to 5, as it is not checked. Before the first Ensure, or after Release,
// the look comes back with null textures. Textures taken from it last only until the next release,
// so they should not be kept across an Ensure that returns true.
const BeadSprites::Look& BeadSprites::Bead(int shapeIndex, bool pressed) const {
    Look& look = pressed ? pressed_[shapeIndex] : laid_[shapeIndex];
    if (!look.body && renderer_ && cellPixels_ > 0) PaintBead(shapeIndex, pressed);
    return look;
}

void BeadSprites::Release() {
    for (auto* looks : {&laid_, &pressed_})
        for (Look& look : *looks) {
            Destroy(look.body);
            Destroy(look.overlay);
        }
    Destroy(pin_.body);
    Destroy(pin_.overlay);
    Destroy(ring_);
    Destroy(spark_);
    // A size of 0 stops Bead from painting and makes the next Ensure repaint, even for the same
    // renderer and size.
    cellPixels_ = 0;
}

void BeadSprites::PaintBead(int shapeIndex, bool pressed) const {
    const BeadShape shape(BeadShape::PoolAt(shapeIndex));
    // The bead's radius as a fraction of the picture's width. Dividing picture positions by it
    // gives bead radii, the unit BeadShape measures in, and multiplying by it turns distances back
    // for Coverage.
    const float radius = (pressed ? kPressedRadius : kLaidRadius) / kBeadSpriteCells;
    const bool detail = detailed();
    SpriteImage body(beadSide_, beadSide_), overlay(beadSide_, beadSide_);
    const glm::vec2 holeAt = shape.HoleCentre();
    const float hole = shape.HoleRadius() * (pressed ? 0.55f : 1.0f);
    const float toUnits = radius;  // bead radii to picture units
    body.ForEachPixel([&](int x, int y, float u, float v) {
        glm::vec2 p = glm::vec2(u, v) / radius;
        float d = shape.Distance(p);
        // Stays 0 without detail, so a small bead is painted solid with no hole cut through it.
        float inHole = detail ? body.Coverage((glm::length(p - holeAt) - hole) * toUnits) : 0;
        float fromHole = glm::length(p - holeAt) - hole;
        // The soft shadow the bead casts on the board, below and to the right.
        float shadowDistance = shape.Distance(p - kShadowOffset * (pressed ? 0.4f : 1.0f));
        float shadow = (pressed ? 0.22f : 0.34f) *
                       (1 - SpriteImage::Smooth(-0.3f, 0.3f, shadowDistance)) * (1 - inHole);
        // Goes in before the body, which then covers all of the shadow but the part reaching past
        // the outline.
        body.Blend(x, y, Grey(0, shadow));
        float inside = -d;
        float level;
        if (shape.tapered() && !pressed) {
            // Kept above zero because the next line divides by it at the very middle. The slope
            // shading also fades out towards the tip, where no direction is defined.
            float r = std::max(1e-3f, glm::length(p));
            float facing = glm::dot(p / r, -kLightFrom);
            level = 0.80f + 0.22f * facing * SpriteImage::Smooth(0.15f, 0.5f, r);
            // A soft dark ring around 0.62 of the radius: 28% darker on that circle and about 10%
            // darker 0.07 to either side.
            level *= 1 - 0.28f * std::exp(-std::pow((r - 0.62f) / 0.07f, 2.0f));
            level *= 0.62f + 0.38f * SpriteImage::Smooth(0, 0.2f, inside);
        } else if (pressed) {
            // Pressed beads look flatter: the edge starts at 0.80 of full brightness instead of
            // 0.56, over a narrower band.
            level = 0.80f + 0.20f * SpriteImage::Smooth(0, 0.16f, inside);
            level *= 0.86f + 0.14f * SpriteImage::Smooth(0, 0.15f, fromHole);
        } else {
            level = 0.56f + 0.44f * SpriteImage::Smooth(0, 0.32f, inside);
            level *= 0.66f + 0.34f * SpriteImage::Smooth(0, 0.22f, fromHole);
            // Over the bead v / radius goes from about -1 to 1, so the top is 8% lighter and the
            // bottom 8% darker.
            level *= 1.0f - 0.08f * v / radius;
        }
        body.Blend(x, y, Grey(level), body.Coverage(d * toUnits) * (1 - inHole));
        if (!detail) return;
        // Untinted: the highlight, the depth of the hole, a fine outline for pale colours.
        glm::vec2 shine = (p - glm::vec2(-0.38f, -0.44f)) / glm::vec2(0.34f, 0.2f);
        float shineAmount =
            (pressed ? 0.28f : 0.62f) * (1 - SpriteImage::Smooth(0.4f, 1.0f, glm::length(shine)));
        float onBody = body.Coverage(d * toUnits) * (1 - inHole);
        overlay.Blend(x, y, Grey(1, shineAmount), onBody);
        float outline = 1 - SpriteImage::Smooth(0, 0.1f, inside);
        overlay.Blend(x, y, Grey(0, 0.22f * outline), body.Coverage(d * toUnits));
        // The upper half of the hole is darker, as though its rim shaded it: 0.67 against 0.42 on
        // a laid bead.
        float rimShade = (p - holeAt).y < 0 ? 0.25f : 0.0f;
        overlay.Blend(x, y, Grey(0.1f, (pressed ? 0.25f : 0.42f) + rimShade), inHole);
    });
    Look& look = pressed ? pressed_[shapeIndex] : laid_[shapeIndex];
    look.body = body.ToTexture(renderer_);
    look.overlay = detail ? overlay.ToTexture(renderer_) : nullptr;
}

void BeadSprites::PaintPin() {
    // The disc is tinted by the pin's colour (and drawn faint); the peg keeps its own grey.
    const float disc = 0.40f / kPinSpriteCells, peg = 0.11f / kPinSpriteCells;
    const bool detail = detailed();
    SpriteImage tinted(pinSide_, pinSide_), pegImage(pinSide_, pinSide_);
    tinted.ForEachPixel([&](int x, int y, float u, float v) {
        float r = std::sqrt(u * u + v * v);
        float level = 1.0f - 0.2f * SpriteImage::Smooth(disc - 0.07f, disc - 0.01f, r);
        tinted.Blend(x, y, Grey(level), tinted.Coverage(r - disc));
        if (!detail) return;
        float shadow = std::sqrt((u - 0.03f) * (u - 0.03f) + (v - 0.05f) * (v - 0.05f));
        // The peg's shadow is blended before the peg itself, and the shine last, so each layer
        // lies over the one before.
        pegImage.Blend(x, y,
                       Grey(0, 0.3f * (1 - SpriteImage::Smooth(peg * 0.6f, peg * 1.4f, shadow))));
        float level2 = 0.6f - 0.14f * SpriteImage::Smooth(peg * 0.5f, peg, r);
        pegImage.Blend(x, y, Grey(level2), pegImage.Coverage(r - peg));
        float shine =
            std::sqrt((u + peg * 0.35f) * (u + peg * 0.35f) + (v + peg * 0.4f) * (v + peg * 0.4f));
        pegImage.Blend(x, y, Grey(1, 0.5f * (1 - SpriteImage::Smooth(0, peg * 0.5f, shine))));
    });
    pin_.body = tinted.ToTexture(renderer_);
    pin_.overlay = detail ? pegImage.ToTexture(renderer_) : nullptr;
}

void BeadSprites::PaintRingAndSpark() {
    const float ring = 0.47f / kRingSpriteCells, width = 0.075f / kRingSpriteCells;
    SpriteImage image(ringSide_, ringSide_);
    image.ForEachPixel([&](int x, int y, float u, float v) {
        float off = std::abs(std::sqrt(u * u + v * v) - ring);
        // A faint glow fading out 2.5 line widths from the circle, with the crisp line then drawn
        // over it.
        image.Blend(x, y, Grey(1, 0.35f * (1 - SpriteImage::Smooth(0, width * 2.5f, off))));
        image.Blend(x, y, Grey(1), image.Coverage(off - width / 2));
    });
    ring_ = image.ToTexture(renderer_);
    // The spark is 0.3 of a spacing wide, 15 pixels at a spacing of 50, and never under 4. It
    // fades to nothing at 0.5, the edge of the picture, so no square border shows.
    int sparkSide = std::max(4, int(std::lround(cellPixels_ * 0.3f)));
    SpriteImage spark(sparkSide, sparkSide);
    spark.ForEachPixel([&](int x, int y, float u, float v) {
        float r = std::sqrt(u * u + v * v);
        spark.Blend(x, y, Grey(1, 1 - SpriteImage::Smooth(0.1f, 0.5f, r)));
    });
    spark_ = spark.ToTexture(renderer_);
}

}  // namespace app
