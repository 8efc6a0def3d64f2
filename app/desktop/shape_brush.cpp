/*
 * Builds soft-edged shapes out of triangles and flat pixel rows on the canvas. Rounded boxes,
 * shadows and polygons are reduced to a contour with outward normals, which Feathered turns into a
 * solid middle and a fringe fading to nothing. RoundedRect and Shadow first offer their picture to
 * the canvas's shape cache and paint directly when it is off or declines. Feathered and Arc both
 * build in scratch_, so each must hand its triangles to the canvas before another shape starts.
 */
#include "app/desktop/shape_brush.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace app {

namespace {

// Wide enough to hide the stair steps of a triangle edge, narrow enough to stay crisp.
constexpr float kEdgeFeather = 1.2f;
constexpr float kPi = glm::pi<float>();
// Above this area (pixels) an opaque rounded rectangle fills its inside with flat bands.
constexpr float kLargeArea = 2500;
// Band height of a gradient drawn in flat bands.
constexpr float kBandPixels = 4;

// About one step for each 2.5 pixels of radius: radius 10 gives 4 steps, and from 45 up it stays
// at 18.
int CornerSegments(float radius) {
    return std::clamp(int(radius / 2.5f), 3, 18);
}

// Keys of the kept shapes' pictures.
constexpr float kRoundedRectShape = 1;
// The number leads the key, so a shadow and a rounded rectangle of equal size never share a
// picture.
constexpr float kShadowShape = 2;
const engine::Color kShadowColor{0.12f, 0.08f, 0.2f, 1};

// A rounded rectangle's outline clockwise on screen from the top left, each corner a quarter
// turn of `segments` steps, with its outward normals.
void RoundedContour(const Box& box, float radius, int segments, std::vector<glm::vec2>& contour,
                    std::vector<glm::vec2>& normals) {
    contour.reserve(4 * std::size_t(segments + 1));
    normals.reserve(4 * std::size_t(segments + 1));
    const glm::vec2 corners[4] = {{box.x + radius, box.y + radius},
                                  {box.right() - radius, box.y + radius},
                                  {box.right() - radius, box.bottom() - radius},
                                  {box.x + radius, box.bottom() - radius}};
    for (int c = 0; c < 4; ++c) {
        // With y pointing down, the angle pi points left and a quarter turn more points up, so the
        // first corner runs from the left side to the top.
        float start = kPi + float(c) * kPi / 2;
        // Both ends of each quarter turn are included, and the straight sides are simply the gaps
        // between corners. Four steps give 20 points in all.
        for (int s = 0; s <= segments; ++s) {
            float a = start + (kPi / 2) * float(s) / float(segments);
            glm::vec2 n{std::cos(a), std::sin(a)};
            contour.push_back(corners[c] + n * radius);
            normals.push_back(n);
        }
    }
}

// Points that coincide have no direction; a fixed unit vector stands in, so no division by zero
// spreads into the vertices.
glm::vec2 SafeNormalize(glm::vec2 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0, -1);
}

}  // namespace

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// The target white carries the colour's own alpha, so only the shade changes and not the opacity.
engine::Color Lighter(const engine::Color& color, float amount) {
    return Mix(color, engine::Color{1, 1, 1, color.a}, amount);
}

engine::Color Darker(const engine::Color& color, float amount) {
    return Mix(color, engine::Color{0, 0, 0, color.a}, amount);
}

// Draws a fan from `centre` to a ring half a feather inside the contour, then a band from there to
// a ring half a feather outside, where alpha reaches zero. The contour itself thus sits at half
// strength. Normals must be unit length, point outward and match the contour one to one, and
// `centre` must see the whole outline or the fan's triangles would overlap. With `core` false only
// the band is drawn.
void ShapeBrush::Feathered(glm::vec2 centre, const std::vector<glm::vec2>& contour,
                           const std::vector<glm::vec2>& normals, float feather, float coreAlpha,
                           const engine::Color& top, const engine::Color& bottom, float y0,
                           float height, bool core) {
    const size_t count = contour.size();
    if (count < 3) return;
    auto shade = [&](glm::vec2 p, float alpha) {
        // Fringe points lie a little above and below the box, hence the clamp. A height of 0 means
        // one colour, `top`, throughout.
        float t = height > 0 ? std::clamp((p.y - y0) / height, 0.0f, 1.0f) : 0;
        engine::Color c = Mix(top, bottom, t);
        c.a *= alpha;
        return CanvasVertex{p.x, p.y, c};
    };
    scratch_.clear();
    // Each contour point adds three vertices for the fan and six for the band.
    scratch_.reserve(count * 9);
    const CanvasVertex middle = shade(centre, coreAlpha);
    for (size_t i = 0; i < count; ++i) {
        size_t j = (i + 1) % count;
        glm::vec2 innerI = contour[i] - normals[i] * (feather / 2);
        glm::vec2 innerJ = contour[j] - normals[j] * (feather / 2);
        glm::vec2 outerI = contour[i] + normals[i] * (feather / 2);
        glm::vec2 outerJ = contour[j] + normals[j] * (feather / 2);
        CanvasVertex ci = shade(innerI, coreAlpha), cj = shade(innerJ, coreAlpha);
        // The outer ring keeps the gradient's colour and loses only its alpha, so the fringe does
        // not drift towards another colour as it fades.
        CanvasVertex oi = shade(outerI, 0), oj = shade(outerJ, 0);
        if (core) scratch_.insert(scratch_.end(), {middle, ci, cj});
        scratch_.insert(scratch_.end(), {ci, oi, oj, ci, oj, cj});
    }
    canvas_.Triangles(scratch_);
}

void ShapeBrush::RoundedRect(const Box& box, float radius, const engine::Color& top,
                             const engine::Color& bottom) {
    if (box.width <= 0 || box.height <= 0) return;
    // The corners may not cross: a box of 100 x 20 asked for radius 30 gets 10.
    radius = std::clamp(radius, 0.0f, std::min(box.width, box.height) / 2);
    if (radius < 1) {
        // Square corners need no fringe (and a degenerate one would overlap itself).
        if (box.width * box.height > kLargeArea) return VerticalGradient(box, top, bottom);
        float x1 = box.right(), y1 = box.bottom();
        canvas_.Triangles({{box.x, box.y, top}, {x1, box.y, top}, {x1, y1, bottom},
                           {box.x, box.y, top}, {x1, y1, bottom}, {box.x, y1, bottom}});
        return;
    }
    ShapeCache& cache = canvas_.shapeCache();
    // One tint fades the whole picture, so it can only stand for a shape whose two colours share
    // the same alpha.
    if (cache.enabled() && top.a == bottom.a) {
        // Kept opaque and faded by the tint, so a fading panel reuses its picture.
        const engine::Color t = top.WithAlpha(1), b = bottom.WithAlpha(1);
        // The key must hold everything that changes the picture. Position and alpha are left out,
        // as they are applied when it is drawn; any new setting that affects the look has to be
        // added here.
        const ShapeKey key{{kRoundedRectShape, box.width, box.height, radius, t.r, t.g, t.b, b.r,
                            b.g, b.b}};
        // The fringe reaches 0.6 pixels past the box, and one more pixel is left as a margin.
        const Box bounds = box.Inset(-(kEdgeFeather / 2 + 1));
        auto paint = [&](float dx, float dy) {
            PaintRoundedRect(box.Shifted(dx, dy), radius, t, b, false);
        };
        if (cache.Draw(canvas_, key, bounds.x, bounds.y, bounds.width, bounds.height, top.a, paint))
            return;
    }
    // Here the colours keep their own alphas, as no tint is applied.
    PaintRoundedRect(box, radius, top, bottom, true);
}

// Picks between rows and the fan. Rows need opaque colours because they overlap the fringe, which
// would show twice if translucent. The radius must exceed 2.4, which also keeps the inner radius
// of the rows positive.
void ShapeBrush::PaintRoundedRect(const Box& box, float radius, const engine::Color& top,
                                  const engine::Color& bottom, bool rows) {
    std::vector<glm::vec2> contour, normals;
    RoundedContour(box, radius, CornerSegments(radius), contour, normals);
    // Rows suit a software renderer; a GPU renderer pays for each triangle, so the fan's few
    // beat a thin pair a row.
    if (rows && top.a >= 0.999f && bottom.a >= 0.999f && radius > 2 * kEdgeFeather &&
        !canvas_.gathers())
        return OpaqueRoundedRect(box, radius, top, bottom, contour, normals);
    Feathered(box.centre(), contour, normals, kEdgeFeather, 1, top, bottom, box.y, box.height);
}

void ShapeBrush::OpaqueRoundedRect(const Box& box, float radius, const engine::Color& top,
                                   const engine::Color& bottom,
                                   const std::vector<glm::vec2>& contour,
                                   const std::vector<glm::vec2>& normals) {
    // The inside row by row, each row one flat span reaching a little under the rim (harmless
    // as both are opaque), so no pixel is covered by more than two shapes' worth of work.
    const float inner = radius - kEdgeFeather / 2;
    const int y0 = int(std::floor(box.y)), y1 = int(std::ceil(box.bottom()));
    for (int y = y0; y < y1; ++y) {
        float centreY = float(y) + 0.5f;
        float dy = 0;
        if (centreY < box.y + radius) dy = box.y + radius - centreY;
        else if (centreY > box.bottom() - radius) dy = centreY - (box.bottom() - radius);
        // Rows this close to the top or bottom are left to the rim, and the root below never sees
        // a negative number. With radius 10, inner is 9.4: the first row has dy 9.5 and is
        // skipped, the second has 8.5 and a chord of about 4.
        if (dy >= inner) continue;
        float chord = std::sqrt(inner * inner - dy * dy);
        // The extra half pixel at each end tucks the row under the rim, so no background shows
        // between them.
        float left = box.x + radius - chord - 0.5f, right = box.right() - radius + chord + 0.5f;
        float t = std::clamp((centreY - box.y) / box.height, 0.0f, 1.0f);
        canvas_.FillPixelRect(left, float(y), right - left, 1, Mix(top, bottom, t));
    }
    // The rim comes after the rows to lie over their stepped ends, and without its core, which the
    // rows have already filled.
    Feathered(box.centre(), contour, normals, kEdgeFeather, 1, top, bottom, box.y, box.height,
              false);
}

void ShapeBrush::VerticalGradient(const Box& box, const engine::Color& top,
                                  const engine::Color& bottom) {
    if (box.width <= 0 || box.height <= 0) return;
    const bool flat = top.r == bottom.r && top.g == bottom.g && top.b == bottom.b && top.a == bottom.a;
    // A box 60 pixels high gets 15 bands; a single colour needs just one.
    const int bands = flat ? 1 : std::max(1, int(box.height / kBandPixels));
    // Whole-pixel rows, so neighbouring bands neither overlap nor leave a gap.
    const int y0 = int(std::lround(box.y)), y1 = int(std::lround(box.bottom()));
    for (int i = 0; i < bands; ++i) {
        // Multiplying before dividing makes each band end exactly where the next begins: 10 rows
        // in 2 bands split into 0 to 5 and 5 to 10.
        int from = y0 + (y1 - y0) * i / bands, to = y0 + (y1 - y0) * (i + 1) / bands;
        // A box lower than a pixel can round to no rows at all.
        if (to <= from) continue;
        // Each band takes the colour at its middle, so two bands sit at 0.25 and 0.75 of the
        // gradient.
        float t = bands == 1 ? 0.5f : (float(i) + 0.5f) / float(bands);
        canvas_.FillPixelRect(box.x, float(from), box.width, float(to - from), Mix(top, bottom, t));
    }
}

// `underOpaque` is the caller's word that an opaque shape will be drawn over `box`; the middle may
// then be left out. With blur 12 and drop 4 the hole ends 2 pixels above the bottom of the box, so
// it stays covered. A drop of 6 or more would bring the hole into view, and the shadow is filled
// instead.
void ShapeBrush::Shadow(const Box& box, float radius, float blur, float drop, float alpha,
                        bool underOpaque) {
    const Box shadow = box.Shifted(0, drop);
    radius = std::clamp(radius, 0.0f, std::min(box.width, box.height) / 2);
    // Under an opaque shape whose edge lies inside the blur, the inside would be covered anyway.
    const bool hollow = underOpaque && drop < blur / 2;
    ShapeCache& cache = canvas_.shapeCache();
    if (cache.enabled()) {
        // The drop only moves the picture, so it counts here just through `hollow`. Alpha is
        // missing because the picture is painted at full strength and faded when drawn.
        const ShapeKey key{{kShadowShape, box.width, box.height, radius, blur, hollow ? 1.0f : 0}};
        const Box bounds = shadow.Inset(-(blur / 2 + 1));
        auto paint = [&](float dx, float dy) {
            PaintShadow(shadow.Shifted(dx, dy), radius, blur, 1, hollow);
        };
        if (cache.Draw(canvas_, key, bounds.x, bounds.y, bounds.width, bounds.height, alpha, paint))
            return;
    }
    PaintShadow(shadow, radius, blur, alpha, hollow);
}

void ShapeBrush::PaintShadow(const Box& shadow, float radius, float blur, float alpha,
                             bool hollow) {
    std::vector<glm::vec2> contour, normals;
    // The blur is one wide feather, half inside the outline and half outside. Its outer ring is
    // longer than the corner itself, so the steps are counted for the larger radius.
    RoundedContour(shadow, radius, CornerSegments(radius + blur), contour, normals);
    const engine::Color dark = kShadowColor.WithAlpha(alpha);
    Feathered(shadow.centre(), contour, normals, blur, 1, dark, dark, 0, 0, !hollow);
}

// The outline may wind either way, but `centre` must lie inside it: both the direction of the
// normals and the fan depend on that.
void ShapeBrush::Polygon(glm::vec2 centre, const std::vector<glm::vec2>& outline,
                         const engine::Color& color) {
    const size_t count = outline.size();
    if (count < 3) return;
    std::vector<glm::vec2> normals(count);
    for (size_t i = 0; i < count; ++i) {
        glm::vec2 previous = outline[(i + count - 1) % count], next = outline[(i + 1) % count];
        glm::vec2 edgeIn = SafeNormalize(outline[i] - previous);
        glm::vec2 edgeOut = SafeNormalize(next - outline[i]);
        // Adds the normals of the two edges that meet here. At a square's top left corner, left
        // and up add up to the diagonal (-0.71, -0.71).
        glm::vec2 n = SafeNormalize(glm::vec2(edgeIn.y, -edgeIn.x) + glm::vec2(edgeOut.y, -edgeOut.x));
        // Whichever way the outline winds, the normal points away from the centre.
        if (glm::dot(n, outline[i] - centre) < 0) n = -n;
        normals[i] = n;
    }
    Feathered(centre, outline, normals, kEdgeFeather, 1, color, color, 0, 0);
}

void ShapeBrush::Stroke(const std::vector<glm::vec2>& points, float width,
                        const engine::Color& color) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        glm::vec2 a = points[i], b = points[i + 1];
        glm::vec2 along = SafeNormalize(b - a);
        glm::vec2 side{-along.y, along.x};
        float half = width / 2;
        std::vector<glm::vec2> quad{a + side * half, b + side * half, b - side * half,
                                    a - side * half};
        Polygon((a + b) / 2.0f, quad, color);
    }
    // The discs fill the wedge left open where two segments bend and round off both ends. A single
    // point becomes a dot.
    for (glm::vec2 joint : points) Circle(joint, width / 2, color);
}

void ShapeBrush::Arc(glm::vec2 centre, float radius, float width, float a0, float a1,
                     const engine::Color& color) {
    // Steps are about 4 pixels long: half a turn at radius 40 takes 31.
    int segments = std::clamp(int(std::abs(a1 - a0) * radius / 4), 6, 48);
    // One band around the arc (its core, and a fringe along each side) with round ends, rather
    // than a stroke's quad and round joint a segment: a tenth of the triangles.
    const float half = width / 2, feather = kEdgeFeather / 2;
    const float outer = radius + half, inner = std::max(0.0f, radius - half);
    // Radius 40 and width 8 give rings at 35.4, 36.6, 43.4 and 44.6, clear at the outer two and
    // full between. The floor of 0 stops a band wider than its radius from crossing over the
    // centre.
    const float radii[4] = {std::max(0.0f, inner - feather), inner + feather, outer - feather,
                            outer + feather};
    const float alphas[4] = {0, color.a, color.a, 0};
    scratch_.clear();
    scratch_.reserve(std::size_t(segments) * 18);
    auto at = [&](glm::vec2 direction, int ring) {
        glm::vec2 p = centre + direction * radii[ring];
        return CanvasVertex{p.x, p.y, color.WithAlpha(alphas[ring])};
    };
    for (int s = 0; s < segments; ++s) {
        // Each angle is worked out from a0 rather than added up, so one step's end is exactly the
        // next one's start and no crack opens.
        float b0 = a0 + (a1 - a0) * float(s) / float(segments);
        float b1 = a0 + (a1 - a0) * float(s + 1) / float(segments);
        glm::vec2 d0{std::cos(b0), std::sin(b0)}, d1{std::cos(b1), std::sin(b1)};
        for (int ring = 0; ring < 3; ++ring) {
            CanvasVertex p = at(d0, ring), q = at(d0, ring + 1), u = at(d1, ring + 1),
                         v = at(d1, ring);
            scratch_.insert(scratch_.end(), {p, q, u, p, u, v});
        }
    }
    canvas_.Triangles(scratch_);
    for (float a : {a0, a1}) Circle(centre + radius * glm::vec2(std::cos(a), std::sin(a)), half, color);
}

// Four bands run from full colour at the box's edge to clear at `depth` inside. They meet along
// the corner diagonals, so no corner is tinted twice. `depth` should not exceed half the shorter
// side, or the inner edges would cross.
void ShapeBrush::EdgeGlow(const Box& box, float depth, const engine::Color& color) {
    engine::Color clear = color.WithAlpha(0);
    float x0 = box.x, y0 = box.y, x1 = box.right(), y1 = box.bottom();
    // Takes the outer edge's two ends, then the inner ones in reverse, so the four points go round
    // the band.
    auto band = [&](glm::vec2 o0, glm::vec2 o1, glm::vec2 i1, glm::vec2 i0) {
        canvas_.Triangles({{o0.x, o0.y, color}, {o1.x, o1.y, color}, {i1.x, i1.y, clear},
                           {o0.x, o0.y, color}, {i1.x, i1.y, clear}, {i0.x, i0.y, clear}});
    };
    band({x0, y0}, {x1, y0}, {x1 - depth, y0 + depth}, {x0 + depth, y0 + depth});
    band({x1, y0}, {x1, y1}, {x1 - depth, y1 - depth}, {x1 - depth, y0 + depth});
    band({x1, y1}, {x0, y1}, {x0 + depth, y1 - depth}, {x1 - depth, y1 - depth});
    band({x0, y1}, {x0, y0}, {x0 + depth, y0 + depth}, {x0 + depth, y1 - depth});
}

}  // namespace app
