/*
 * Turns a bead symbol into filled polygons, strokes, discs and circles by a single lookup. The
 * small builders at the top fix which fields of a part count for its kind, and the point
 * generators work out the corners of shapes too long to write by hand. PartsOf combines the two
 * for each symbol. Nothing is kept between calls, so each caller owns the vector it gets. Negative
 * y is up throughout, which is why the generators negate the cosine.
 */
#include "game/board/bead_symbol_shape.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

using Kind = SymbolPart::Kind;
using Points = std::vector<SymbolPoint>;
constexpr float kW = BeadSymbolShape::kStroke;

// The values follow the field order of SymbolPart: kind, points, width, radius, closed. Reordering
// those fields would change the meaning of all five builders.
SymbolPart Fill(Points points) {
    return {Kind::Fill, std::move(points), 0, 0, true};
}
SymbolPart Outline(Points points) {
    return {Kind::Line, std::move(points), kW, 0, true};
}
// Left open, so the last point is not joined to the first; Outline is the closed counterpart.
// Symbols with several or long strokes pass their own width.
SymbolPart Line(Points points, float width = kW) {
    return {Kind::Line, std::move(points), width, 0, false};
}
SymbolPart Disc(float x, float y, float radius) {
    return {Kind::Disc, {{x, y}}, 0, radius, false};
}
SymbolPart Circle(float x, float y, float radius) {
    return {Kind::Circle, {{x, y}}, kW, radius, false};
}

// A regular polygon of n corners, the first straight up.
Points Regular(int n, float radius, float turn = 0) {
    Points points;
    for (int i = 0; i < n; ++i) {
        // Angle 0 gives (0, -radius), the top, and growing angles run clockwise on the screen.
        // With n = 4 and radius 0.9 the corners are (0, -0.9), (0.9, 0), (0, 0.9) and (-0.9, 0),
        // the diamond.
        const float a = turn + 2 * std::numbers::pi_v<float> * float(i) / float(n);
        points.push_back({radius * std::sin(a), -radius * std::cos(a)});
    }
    return points;
}

// Ten points 36 degrees apart, even ones on the outer radius and odd ones on the inner. A
// five-pointed star reaches further up than down, so 0.05 is added to y: it spans about -0.90 to
// 0.82 instead of -0.95 to 0.77.
Points Star() {
    Points points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.95f : 0.42f;
        const float a = std::numbers::pi_v<float> * float(i) / 5;
        points.push_back({radius * std::sin(a), -radius * std::cos(a) + 0.05f});
    }
    return points;
}

Points Heart() {
    Points points;
    for (int i = 0; i < 32; ++i) {
        const float t = 2 * std::numbers::pi_v<float> * float(i) / 32;
        // The exponent is a whole number, so a negative sine keeps its sign and the left half
        // mirrors the right.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Dividing by 17.5 fits the curve into the unit box. At t = 0, y is 13 - 5 - 2 - 1 = 5,
        // giving the notch at about -0.34; at half a turn it is -17, giving the lower tip at about
        // 0.92.
        points.push_back({x / 17.5f, -y / 17.5f - 0.05f});
    }
    return points;
}

// An open ring, thick, its gap to the right: a crescent drawn as one stroke.
Points Crescent() {
    Points points;
    for (int i = 0; i <= 16; ++i) {
        // Runs from 54 to 306 degrees by way of the left side, where i = 8 gives (-0.6, 0), and
        // leaves 108 degrees open. The 16 steps need 17 points, hence the <= in the loop.
        const float a = std::numbers::pi_v<float> * (0.3f + 1.4f * float(i) / 16);
        points.push_back({0.6f * std::cos(a), 0.6f * std::sin(a)});
    }
    return points;
}

// An arc from (-0.9, 0.35) over the top at (0, -0.55) to (0.9, 0.35). The flat base has no points
// of its own: it is the edge that closes the polygon.
Points HalfDisc() {
    Points points;
    for (int i = 0; i <= 16; ++i) {
        const float a = std::numbers::pi_v<float> * float(i) / 16;
        points.push_back({-0.9f * std::cos(a), 0.35f - 0.9f * std::sin(a)});
    }
    return points;
}

}  // namespace

// A new symbol needs a case here; a value that matches no case gets an empty list, so nothing is
// drawn for it.
std::vector<SymbolPart> BeadSymbolShape::PartsOf(BeadSymbol symbol) {
    switch (symbol) {
        case BeadSymbol::Dot: return {Disc(0, 0, 0.6f)};
        case BeadSymbol::Ring: return {Circle(0, 0, 0.62f)};
        case BeadSymbol::Square: return {Fill({{-0.65f, -0.65f}, {0.65f, -0.65f}, {0.65f, 0.65f}, {-0.65f, 0.65f}})};
        case BeadSymbol::SquareOutline:
            return {Outline({{-0.62f, -0.62f}, {0.62f, -0.62f}, {0.62f, 0.62f}, {-0.62f, 0.62f}})};
        case BeadSymbol::Diamond: return {Fill(Regular(4, 0.9f))};
        case BeadSymbol::DiamondOutline: return {Outline(Regular(4, 0.8f))};
        case BeadSymbol::TriangleUp: return {Fill({{0, -0.85f}, {0.85f, 0.65f}, {-0.85f, 0.65f}})};
        case BeadSymbol::TriangleDown: return {Fill({{-0.85f, -0.65f}, {0.85f, -0.65f}, {0, 0.85f}})};
        case BeadSymbol::TriangleOutline:
            return {Outline({{0, -0.72f}, {0.75f, 0.58f}, {-0.75f, 0.58f}})};
        case BeadSymbol::Plus: return {Line({{-0.8f, 0}, {0.8f, 0}}), Line({{0, -0.8f}, {0, 0.8f}})};
        case BeadSymbol::Cross:
            return {Line({{-0.65f, -0.65f}, {0.65f, 0.65f}}), Line({{0.65f, -0.65f}, {-0.65f, 0.65f}})};
        case BeadSymbol::Star: return {Fill(Star())};
        case BeadSymbol::Heart: return {Fill(Heart())};
        // Turned by 30 degrees so that corners point left and right and the top and bottom edges
        // lie flat.
        case BeadSymbol::Hexagon: return {Fill(Regular(6, 0.85f, std::numbers::pi_v<float> / 6))};
        case BeadSymbol::BarHorizontal:
            return {Fill({{-0.85f, -0.28f}, {0.85f, -0.28f}, {0.85f, 0.28f}, {-0.85f, 0.28f}})};
        case BeadSymbol::BarVertical:
            return {Fill({{-0.28f, -0.85f}, {0.28f, -0.85f}, {0.28f, 0.85f}, {-0.28f, 0.85f}})};
        case BeadSymbol::TwoDots: return {Disc(-0.45f, 0, 0.32f), Disc(0.45f, 0, 0.32f)};
        case BeadSymbol::ThreeDots:
            return {Disc(0, -0.5f, 0.28f), Disc(-0.5f, 0.4f, 0.28f), Disc(0.5f, 0.4f, 0.28f)};
        case BeadSymbol::Chevron: return {Line({{-0.7f, 0.35f}, {0, -0.35f}, {0.7f, 0.35f}}, 0.36f)};
        case BeadSymbol::Arrow:
            // The shaft ends at y = -0.3, inside the head whose base is at -0.2, so no gap shows
            // between them.
            return {Line({{0, 0.85f}, {0, -0.3f}}),
                    Fill({{0, -0.9f}, {0.6f, -0.2f}, {-0.6f, -0.2f}})};
        case BeadSymbol::Crescent: return {Line(Crescent(), 0.36f)};
        case BeadSymbol::HalfDisc: return {Fill(HalfDisc())};
        case BeadSymbol::Slash: return {Line({{0.65f, -0.75f}, {-0.65f, 0.75f}}, 0.36f)};
        case BeadSymbol::Backslash: return {Line({{-0.65f, -0.75f}, {0.65f, 0.75f}}, 0.36f)};
        case BeadSymbol::Hash:
            // Thinner than kStroke to keep the middle open: strokes centred on -0.3 and 0.3 leave
            // 0.6 - 0.24 = 0.36 between them.
            return {Line({{-0.3f, -0.8f}, {-0.3f, 0.8f}}, 0.24f), Line({{0.3f, -0.8f}, {0.3f, 0.8f}}, 0.24f),
                    Line({{-0.8f, -0.3f}, {0.8f, -0.3f}}, 0.24f), Line({{-0.8f, 0.3f}, {0.8f, 0.3f}}, 0.24f)};
        case BeadSymbol::Asterisk:
            return {Line({{0, -0.85f}, {0, 0.85f}}, 0.26f), Line({{-0.74f, -0.42f}, {0.74f, 0.42f}}, 0.26f),
                    Line({{0.74f, -0.42f}, {-0.74f, 0.42f}}, 0.26f)};
    }
    return {};
}

std::vector<SymbolPart> BeadSymbolShape::WrongMark() {
    return {Line({{-0.5f, -0.5f}, {0.5f, 0.5f}}, 0.34f), Line({{0.5f, -0.5f}, {-0.5f, 0.5f}}, 0.34f)};
}

}  // namespace game
