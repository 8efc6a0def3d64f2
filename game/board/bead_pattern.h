#pragma once
// A board as a pattern for real pegboards: every pin's colour by its place (the top row first,
// as the board is seen), the legend (each colour with its palette name, its symbol and how many
// beads it takes) and how the pattern is split across printed pages at 1:1 scale.

#include <optional>
#include <vector>

#include "game/board/bead_palette.h"
#include "game/board/bead_symbols.h"
#include "game/board/level_image.h"

namespace game {

struct PatternColour {
    Rgba8 colour;
    const PaletteColour* palette = nullptr;  // the palette colour it is shown as
    int beads = 0;
};

// One printed page's part of the grid, in pins counted from the top left.
struct PatternPage {
    int firstColumn = 0, columns = 0;
    int firstRow = 0, rows = 0;
    int pageColumn = 0, pageRow = 0;  // its place among the grid's pages
    bool overlapsLeft = false, overlapsTop = false;
    bool legend = false;  // the legend is on this page
};

struct PageGeometry {
    double pageWidthMm = 210, pageHeightMm = 297;  // A4 upright
    double marginMm = 10;
    double headerMm = 12;  // the page label's band
    double pitchMm = 5;    // from pin centre to pin centre, as on a real pegboard
    double legendRowMm = 8;
    // Pins of the grid a page holds across and down.
    int ColumnsPerPage() const;
    int RowsPerPage() const;
};

class BeadPattern {
public:
    // Pins whose alpha is below this hold no bead.
    static constexpr int kEmptyAlpha = 128;

    // Each colour shown as the symbol table has it (by default, its own palette colour).
    explicit BeadPattern(LevelImage board, const BeadSymbols& symbols = BeadSymbols());

    int columns() const { return board_.width; }
    int rows() const { return board_.height; }
    // The bead at a place counted from the top left; none for an empty pin.
    std::optional<Rgba8> BeadAt(int column, int rowFromTop) const;
    // Each colour of the board in the order it first appears, with its bead count.
    const std::vector<PatternColour>& legend() const { return legend_; }
    int beadCount() const;
    // The grid split into pages, one pin repeated where two pages meet so they can be lined up;
    // the legend below the grid when one page holds both, else on a page of its own (last).
    std::vector<PatternPage> Pages(const PageGeometry& page) const;

private:
    LevelImage board_;
    std::vector<PatternColour> legend_;
};

}  // namespace game
