/*
 * Turns a level image into a printable bead pattern: a legend of colours with bead counts, and a
 * division of the grid into overlapping pages. The constructor reads the whole board through
 * BeadAt and fills the legend, which beadCount and Pages then rely on. Rows are counted from the
 * top here, while the image is read with its rows in the opposite order.
 */
#include "game/board/bead_pattern.h"

#include <algorithm>
#include <cmath>


namespace game {

namespace {

// Pages needed for `count` pins, `perPage` at a time, each page after the first repeating the
// last pin of the one before.
int PagesFor(int count, int perPage) {
    // The first page takes perPage pins and each later one adds perPage - 1, rounded up. For 50
    // pins at 20 a page: 1 + (30 + 18) / 19 = 3. perPage must be at least 2, or the division is by
    // zero.
    if (count <= perPage) return 1;
    return 1 + (count - perPage + perPage - 2) / (perPage - 1);
}

}  // namespace

int PageGeometry::ColumnsPerPage() const {
    // The minimum of 2 keeps the divisor in PagesFor and the page step in Pages at 1 or more, even
    // when the margins leave no room.
    return std::max(2, int(std::floor((pageWidthMm - 2 * marginMm) / pitchMm)));
}

int PageGeometry::RowsPerPage() const {
    return std::max(2, int(std::floor((pageHeightMm - 2 * marginMm - headerMm) / pitchMm)));
}

BeadPattern::BeadPattern(LevelImage board, const BeadSymbols& symbols) : board_(std::move(board)) {
    for (int row = 0; row < rows(); ++row)
        for (int column = 0; column < columns(); ++column) {
            const std::optional<Rgba8> bead = BeadAt(column, row);
            if (!bead) continue;
            const Rgba8 opaque{bead->r, bead->g, bead->b, 255};
            // New colours go to the end, so the legend lists them in order of first appearance,
            // row by row from the top.
            auto known = std::find_if(legend_.begin(), legend_.end(),
                                      [&](const PatternColour& c) { return c.colour == opaque; });
            if (known == legend_.end())
                known = legend_.insert(legend_.end(),
                                       {opaque, &symbols.PaletteColourOf(opaque), 0});
            ++known->beads;
        }
}

std::optional<Rgba8> BeadPattern::BeadAt(int column, int rowFromTop) const {
    if (column < 0 || column >= columns() || rowFromTop < 0 || rowFromTop >= rows())
        return std::nullopt;
    // Flips the row: with 10 rows, row 0 from the top reads image row 9.
    const Rgba8& pixel = board_.Pixel(column, rows() - 1 - rowFromTop);
    if (pixel.a < kEmptyAlpha) return std::nullopt;
    return Rgba8{pixel.r, pixel.g, pixel.b, 255};
}

int BeadPattern::beadCount() const {
    int count = 0;
    for (const PatternColour& colour : legend_) count += colour.beads;
    return count;
}

std::vector<PatternPage> BeadPattern::Pages(const PageGeometry& page) const {
    const int across = page.ColumnsPerPage(), down = page.RowsPerPage();
    const int pagesAcross = PagesFor(columns(), across), pagesDown = PagesFor(rows(), down);
    std::vector<PatternPage> pages;
    for (int pageRow = 0; pageRow < pagesDown; ++pageRow)
        for (int pageColumn = 0; pageColumn < pagesAcross; ++pageColumn) {
            PatternPage part;
            part.pageColumn = pageColumn;
            part.pageRow = pageRow;
            // Steps one pin less than a page holds, so neighbours share a pin line: at 20 across,
            // page 0 covers columns 0 to 19 and page 1 starts at 19.
            part.firstColumn = pageColumn * (across - 1);
            part.firstRow = pageRow * (down - 1);
            // The last page takes only what is left: of 50 columns, page 2 starts at 38 and gets
            // 12.
            part.columns = std::min(across, columns() - part.firstColumn);
            part.rows = std::min(down, rows() - part.firstRow);
            part.overlapsLeft = pageColumn > 0;
            part.overlapsTop = pageRow > 0;
            pages.push_back(part);
        }
    const double legendMm = page.legendRowMm * double(legend_.size() + 1);
    const double gridMm = page.pitchMm * rows();
    // The legend shares the grid's page only if there is just one and the heights fit; otherwise
    // it gets a page of its own at the end.
    const bool legendFits =
        pages.size() == 1 && page.headerMm + gridMm + legendMm <= page.pageHeightMm - 2 * page.marginMm;
    if (legendFits) {
        pages.front().legend = true;
    } else {
        PatternPage legendPage;
        legendPage.legend = true;
        pages.push_back(legendPage);
    }
    return pages;
}

}  // namespace game
