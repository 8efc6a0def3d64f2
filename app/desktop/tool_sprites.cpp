/*
 * Paints the tool pictures on the CPU and keeps the latest of each kind as a texture, repainting
 * when its size, colour or renderer changes. Each public call works out a pixel size and a key;
 * Keep, or Button for its set of five, then paints a SpriteImage and uploads it. Shapes are signed
 * distances, negative inside: min joins two, max intersects them, and adding a constant shrinks
 * one. Blends run from back to front, shadow first, so their order matters. The returned
 * references point at members, and a repaint destroys the old texture, so anything batched with it
 * must be drawn first.
 */
#include "app/desktop/tool_sprites.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/sprite_image.h"

namespace app {

namespace {

engine::Color Grey(float level, float alpha = 1) {
    level = SpriteImage::Clamp01(level);
    return {level, level, level, alpha};
}

// Factors above 1 lighten, with each channel held at 1: 0.8 times 1.35 stops at 1 instead of 1.08.
// Alpha is left as it is.
engine::Color Scaled(const engine::Color& c, float k) {
    return {SpriteImage::Clamp01(c.r * k), SpriteImage::Clamp01(c.g * k),
            SpriteImage::Clamp01(c.b * k), c.a};
}

// Signed distance (picture units) to a rounded box centred at (cx, cy).
float Box(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    // Measures from the box shrunk by radius, then takes radius off again, which rounds the
    // corners. With half sides 0.4 and radius 0.1, a point 0.5 right of the centre gives qx 0.2
    // and distance 0.1, while the centre gives -0.4. A radius equal to the smaller half side makes
    // a pill.
    float qx = std::abs(x - cx) - (hw - radius), qy = std::abs(y - cy) - (hh - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           radius;
}

// The colour goes in as bytes, so a change too small to alter a byte does not cause a repaint.
std::uint64_t KeyOf(int a, int b, const engine::Color& c) {
    auto bytes = c.ToBytes();
    return (std::uint64_t(a) << 40) ^ (std::uint64_t(b) << 20) ^
           (std::uint64_t(bytes.r) << 16 | std::uint64_t(bytes.g) << 8 | bytes.b) ^ 1;
}

// Leaves the sprite empty, so a second call does nothing.
void Destroy(ToolSprites::Sprite& sprite) {
    if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    sprite = {};
}

// A button body: its shadow, its lip below the face and the face, in greys the colour tints.
void PaintButtonBody(SpriteImage& image, float half, float lip, float sink) {
    const float radius = half * 0.32f;
    image.ForEachPixel([&](int x, int y, float u, float v) {
        // A negative sink raises the face. The lip is the same box moved down by lip, so only its
        // lower strip shows once the face is painted over it.
        float face = Box(u, v, 0, sink, half, half, radius);
        float under = Box(u, v, 0, sink + lip, half, half, radius);
        float shadow = Box(u, v, 0.01f, sink + lip + 0.03f, half, half, radius);
        // The shadow is at full strength from 0.04 inside its outline and gone 0.05 outside it.
        image.Blend(x, y, Grey(0, 0.3f * (1 - SpriteImage::Smooth(-0.04f, 0.05f, shadow))));
        image.Blend(x, y, Grey(0.6f), image.Coverage(under));
        // Fades from 1 at the face's top edge to 0.9 at its bottom.
        float level = 1.0f - 0.1f * SpriteImage::Clamp01((v - sink + half) / (2 * half));
        image.Blend(x, y, Grey(level), image.Coverage(face));
    });
}

// Shine and rim are kept apart from the body because the body is tinted when drawn, which would
// colour the white shine too. The geometry must match PaintButtonBody's, so both take the same
// half, lip and sink.
void PaintButtonOverlay(SpriteImage& image, float half, float lip, float sink) {
    const float radius = half * 0.32f;
    image.ForEachPixel([&](int x, int y, float u, float v) {
        float face = Box(u, v, 0, sink, half, half, radius);
        float top = (v - (sink - half)) / (2 * half);
        // The shine is strongest over the top 18 percent of the face and gone by 42 percent; the
        // second factor fades it out towards the rim.
        float shine = 0.34f * (1 - SpriteImage::Smooth(0.18f, 0.42f, top)) *
                      SpriteImage::Smooth(0.0f, 0.05f, -face);
        image.Blend(x, y, Grey(1, shine), image.Coverage(face));
        // Face and lip joined into one outline, so the dark rim runs round both and not across the
        // seam between them.
        float body = std::min(face, Box(u, v, 0, sink + lip, half, half, radius));
        float edge = 1 - SpriteImage::Smooth(0, 0.02f, -body);
        image.Blend(x, y, Grey(0, 0.2f * edge), image.Coverage(body));
    });
}

}  // namespace

void ToolSprites::Release() {
    for (Sprite* s :
         {&button_.body, &button_.overlay, &button_.pressedBody, &button_.pressedOverlay,
          &button_.ring, &dispenser_, &finger_, &iron_, &paper_})
        Destroy(*s);
    // Cleared along with the textures, so the next request for each kind paints afresh.
    buttonKey_ = dispenserKey_ = fingerKey_ = ironKey_ = paperKey_ = 0;
}

void ToolSprites::Keep(Sprite& sprite, std::uint64_t& key, std::uint64_t wanted,
                       SDL_Renderer* renderer, int width, int height, const Painter& paint) {
    // A texture belongs to the renderer that made it, so a change of renderer drops all the
    // sprites, not just this one.
    if (renderer != renderer_) {
        Release();
        renderer_ = renderer;
    }
    // The texture is checked as well as the key, so a picture SDL refused last time is tried
    // again.
    if (key == wanted && sprite.texture) return;
    Destroy(sprite);
    key = wanted;
    SpriteImage image(std::max(2, width), std::max(2, height));
    paint(image);
    // The size comes from the image, since the one asked for may have been raised to the minimum.
    sprite = {image.ToTexture(renderer), image.width(), image.height()};
}

const ToolSprites::ButtonLook& ToolSprites::Button(SDL_Renderer* renderer, int side) {
    side = std::max(4, side);
    // The picture is larger than the face by the margin on each side, and half shrinks to match,
    // so the face still measures side pixels. With a margin of 0.25, side 40 would give a picture
    // of 60 and half 1/3, and two thirds of 60 is 40 again.
    const int full = int(std::lround(side * (1 + 2 * kButtonMargin)));
    // In picture units the face's half side, its lip and how far pressing sinks it.
    const float half = 0.5f / (1 + 2 * kButtonMargin), lip = half * 0.2f;
    // Keyed with plain white because the caller tints the body: one set serves buttons of
    // different colours.
    std::uint64_t wanted = KeyOf(side, side, engine::Color::White());
    if (renderer != renderer_) {
        Release();
        renderer_ = renderer;
    }
    if (buttonKey_ == wanted && button_.body.texture) return button_;
    buttonKey_ = wanted;
    // One key covers all five pictures, so they are made together here and not through Keep.
    auto make = [&](Sprite& sprite, const Painter& paint) {
        Destroy(sprite);
        SpriteImage image(full, full);
        paint(image);
        sprite = {image.ToTexture(renderer), full, full};
    };
    // The face sits half a lip above the middle and the lip's lower edge half a lip below, which
    // centres the body.
    make(button_.body, [&](SpriteImage& i) { PaintButtonBody(i, half, lip, -lip / 2); });
    make(button_.overlay, [&](SpriteImage& i) { PaintButtonOverlay(i, half, lip, -lip / 2); });
    // Pressing lowers the face and thins the lip, but 0.2 + 0.3 puts the lower edge at half a lip
    // again, so the button's foot stays still while its face sinks.
    make(button_.pressedBody,
         [&](SpriteImage& i) { PaintButtonBody(i, half, lip * 0.3f, lip * 0.2f); });
    make(button_.pressedOverlay,
         [&](SpriteImage& i) { PaintButtonOverlay(i, half, lip * 0.3f, lip * 0.2f); });
    make(button_.ring, [&](SpriteImage& image) {
        const float r = half + 0.07f;
        image.ForEachPixel([&](int x, int y, float u, float v) {
            // Taking abs of the distance turns the filled box into a band along its outline, 0.022
            // to either side. The darker band below is 0.012 wider on both sides, which leaves a
            // thin border round the white.
            float d = std::abs(Box(u, v, 0, lip * 0.3f, r, r, r * 0.38f)) - 0.022f;
            image.Blend(x, y, Grey(0.25f, 0.35f), image.Coverage(d - 0.012f));
            image.Blend(x, y, Grey(1), image.Coverage(d));
        });
    });
    return button_;
}

const ToolSprites::Sprite& ToolSprites::Dispenser(SDL_Renderer* renderer, int cell,
                                                  const engine::Color& colour) {
    // A cell of 20 pixels gives 26 x 38.
    const int width = int(std::lround(cell * 1.3f)), height = int(std::lround(cell * 1.9f));
    Keep(dispenser_, dispenserKey_, KeyOf(width, height, colour), renderer, width, height,
         [&](SpriteImage& image) {
             // Picture units: the long side (height) is 1; the tip sits 0.25 above the bottom.
             const float hw = 0.2f, top = -0.46f, tipY = 0.25f;
             // ToolPainter lifts the sprite by a quarter of its height to put the tip on the pin,
             // so tipY and that offset must change together.
             image.ForEachPixel([&](int x, int y, float u, float v) {
                 // Runs from top to 0.05 above the tip's centre, that is from -0.46 to 0.2, so the
                 // lower part of the tip shows below it.
                 float body =
                     Box(u, v, 0, (top + tipY - 0.05f) / 2, hw, (tipY - 0.05f - top) / 2, 0.08f);
                 float tip = std::hypot(u, v - tipY) - 0.075f;
                 float shadow = std::min(
                     Box(u, v, 0.04f, (top + tipY) / 2 + 0.05f, hw, (tipY - top) / 2, 0.09f),
                     std::hypot(u - 0.04f, v - tipY - 0.04f) - 0.08f);
                 image.Blend(x, y,
                             Grey(0, 0.3f * (1 - SpriteImage::Smooth(-0.04f, 0.06f, shadow))));
                 image.Blend(x, y, Scaled(colour, 0.7f), image.Coverage(tip));
                 // The dark opening in the middle of the tip.
                 image.Blend(x, y, Grey(0.08f), image.Coverage(std::hypot(u, v - tipY) - 0.035f));
                 // A light streak down the left of the body, up to 35 percent brighter at u =
                 // -0.08 and gone 0.09 to either side. The next line darkens the rim to 0.85 of
                 // that.
                 float level =
                     1.0f + 0.35f * (1 - SpriteImage::Smooth(0.0f, 0.09f, std::abs(u + 0.08f)));
                 level *= 0.85f + 0.15f * SpriteImage::Smooth(0, 0.03f, -body);
                 image.Blend(x, y, Scaled(colour, level), image.Coverage(body));
             });
         });
    return dispenser_;
}

const ToolSprites::Sprite& ToolSprites::Finger(SDL_Renderer* renderer, int height,
                                               const engine::Color& skin) {
    const int width = int(std::lround(height * 0.8f));
    Keep(finger_, fingerKey_, KeyOf(width, height, skin), renderer, width, height,
         [&](SpriteImage& image) {
             // The fingertip lies at about (-0.09, -0.44). ToolPainter shifts the sprite by 0.09
             // and 0.45 of its height to bring that point to its target, so moving the finger here
             // means changing those offsets.
             image.ForEachPixel([&](int x, int y, float u, float v) {
                 // A pointing hand: the index finger up from the palm's left, the other
                 // fingers folded as knuckles along its top, the thumb along its left side.
                 float finger = Box(u, v, -0.09f, -0.2f, 0.07f, 0.24f, 0.07f);
                 float palm = Box(u, v, 0.04f, 0.2f, 0.2f, 0.19f, 0.1f);
                 float thumb = Box(u, v, -0.19f, 0.16f, 0.06f, 0.12f, 0.06f);
                 // Starts far away, so the first knuckle wins the min.
                 float knuckles = 1e9f;
                 for (float k : {0.0f, 0.1f, 0.19f})
                     knuckles = std::min(knuckles, std::hypot(u - 0.01f - k, v - 0.03f) - 0.055f);
                 palm = std::min(palm, knuckles);
                 float hand = std::min({finger, palm, thumb});
                 image.Blend(
                     x, y, Grey(0, 0.25f * (1 - SpriteImage::Smooth(-0.03f, 0.06f, hand - 0.02f))));
                 // The whole hand is filled dark and then again in skin colour 0.022 further in,
                 // which leaves an outline of that width.
                 image.Blend(x, y, Scaled(skin, 0.55f), image.Coverage(hand));
                 image.Blend(x, y, skin, image.Coverage(hand + 0.022f));
                 float shine = std::hypot(u + 0.11f, v + 0.33f) - 0.03f;
                 image.Blend(x, y, Grey(1, 0.5f), image.Coverage(shine));
             });
         });
    return finger_;
}

const ToolSprites::Sprite& ToolSprites::Iron(SDL_Renderer* renderer, int width, int height,
                                             const engine::Color& colour) {
    // The extra room around the sole holds its shadow; hx and hy below divide by the same 1.15 and
    // 1.3 to get back to the sole's own size.
    const int w = int(std::lround(width * 1.15f)), h = int(std::lround(height * 1.3f));
    Keep(iron_, ironKey_, KeyOf(w, h, colour), renderer, w, h, [&](SpriteImage& image) {
        // Half the sole's length and breadth in units of w, the longer side of a wide picture. For
        // 200 x 100 the picture is 230 x 130, hx is about 0.435 and hy about 0.217, or 50 / 230.
        const float hx = 0.5f / 1.15f, hy = 0.5f * float(h) / float(w) / 1.3f;
        auto sole = [&](float u, float v, float grow) {
            // Rounded at the back (right), pointed at the front (left).
            float along = (u + hx) / (2 * hx);
            // Half the breadth grows from a quarter of hy at the front to all of it about 40
            // percent of the way back.
            float halfAcross = hy * std::min(1.0f, 0.25f + along * 1.9f) + grow;
            float across = std::abs(v) - halfAcross;
            // The larger distance keeps only what lies inside both the taper and the rounded box.
            return std::max(across, Box(u, v, 0, 0, hx + grow, hy + grow, hy * 0.5f));
        };
        image.ForEachPixel([&](int x, int y, float u, float v) {
            image.Blend(x, y,
                        Grey(0, 0.3f * (1 - SpriteImage::Smooth(-0.03f, 0.04f,
                                                                sole(u - 0.02f, v - 0.03f, 0)))));
            image.Blend(x, y, Scaled(colour, 0.8f), image.Coverage(sole(u, v, 0)));
            // The lighter sole is drawn 0.018 smaller, so the darker one shows as a rim.
            image.Blend(x, y, Scaled(colour, 1.12f), image.Coverage(sole(u, v, -0.018f)));
            float handle = Box(u, v, 0.06f, 0, hx * 0.5f, hy * 0.3f, hy * 0.3f);
            image.Blend(x, y, engine::Color{0.3f, 0.33f, 0.42f, 1}, image.Coverage(handle));
            image.Blend(
                x, y, Grey(1, 0.35f),
                image.Coverage(Box(u, v, 0.06f, -hy * 0.12f, hx * 0.42f, hy * 0.07f, hy * 0.07f)));
            image.Blend(x, y, engine::Color{0.95f, 0.55f, 0.3f, 1},
                        image.Coverage(std::hypot(u - hx * 0.72f, v) - hy * 0.18f));
        });
    });
    return iron_;
}

const ToolSprites::Sprite& ToolSprites::Paper(SDL_Renderer* renderer, int width, int height,
                                              const engine::Color& colour) {
    // A 300 x 200 sheet gets a margin of 6 and a picture of 312 x 212. ToolPainter scales the
    // whole picture by the sheet's own ratio, so the margin falls outside the sheet's bounds.
    const int margin = std::max(4, std::min(width, height) / 30);
    const int w = width + 2 * margin, h = height + 2 * margin;
    Keep(paper_, paperKey_, KeyOf(w, h, colour), renderer, w, h, [&](SpriteImage& image) {
        const float hx = 0.5f * width / float(std::max(w, h)),
                    hy = 0.5f * height / float(std::max(w, h));
        // The margin in picture units, so shadow, corners and highlight scale with it.
        const float soft = float(margin) / float(std::max(w, h));
        image.ForEachPixel([&](int x, int y, float u, float v) {
            float d = Box(u, v, 0, 0, hx, hy, soft * 0.5f);
            image.Blend(
                x, y,
                Grey(0, 0.16f * (1 - SpriteImage::Smooth(-soft * 0.3f, soft, d - soft * 0.2f))));
            // Slightly see-through, so the beads under it show faintly.
            image.Blend(x, y, colour.WithAlpha(0.82f), image.Coverage(d));
            // One coverage times the inverse of a smaller one leaves a thin light line just inside
            // the edge, between 0.25 and 0.4 of the margin: about 1.5 to 2.4 pixels in for a
            // margin of 6.
            image.Blend(x, y, Grey(1, 0.5f),
                        image.Coverage(d + soft * 0.25f) * (1 - image.Coverage(d + soft * 0.4f)));
        });
    });
    return paper_;
}

}  // namespace app
