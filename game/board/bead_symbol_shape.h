#pragma once
// How each bead symbol is drawn, as a few vector parts in a unit box (x and y from -1 to 1, y
// pointing down the page or screen), so every front-end (the window, a printed page) draws the
// same shapes, crisp at any size.

#include <vector>

#include "game/board/bead_palette.h"

namespace game {

struct SymbolPoint {
    float x = 0, y = 0;
};

struct SymbolPart {
    enum class Kind {
        Fill,    // a filled polygon through the points
        Line,    // a stroke through the points, `width` wide, closed when `closed`
        Disc,    // a filled circle at points[0], radius `radius`
        Circle,  // a circle's outline at points[0], radius `radius`, `width` wide
    };
    Kind kind = Kind::Fill;
    std::vector<SymbolPoint> points;
    float width = 0;
    float radius = 0;
    bool closed = false;
};

class BeadSymbolShape {
public:
    // The stroke width of outlined symbols, in the unit box.
    static constexpr float kStroke = 0.32f;
    static std::vector<SymbolPart> PartsOf(BeadSymbol symbol);
    // The cross of a wrong bead's mark (drawn on a badge of its own).
    static std::vector<SymbolPart> WrongMark();
};

}  // namespace game
