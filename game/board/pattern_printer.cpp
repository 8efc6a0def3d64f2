/*
 * Draws a bead pattern with cairo, as a PDF of one or more pages or as a single PNG picture. Both
 * writers share Grid, PinNumbers and Legend, which take their sizes from a pitch in the current
 * units: millimetres on a scaled PDF page, pixels in the PNG. The PDF adds page labels, overlap
 * bands and crop marks. Drawing order matters, as later shapes cover earlier ones. Both writers
 * return an empty text on success and a problem text otherwise.
 */
#include "game/board/pattern_printer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "game/board/bead_symbol_shape.h"

namespace game {

namespace {

// A cairo PDF surface measures in points, 72 to an inch of 25.4 mm: a page 210 mm wide is about
// 595.3 points.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Of the pitch: the ring's middle radius and width, the symbol's half size.
constexpr double kRingRadius = 0.36, kRingWidth = 0.2, kSymbolHalf = 0.22;

// Channels from 0 to 1, as cairo takes them.
struct Ink {
    double r, g, b;
};
constexpr Ink kDark{0.13, 0.13, 0.15}, kQuiet{0.45, 0.45, 0.5}, kBand{0.9, 0.92, 0.96};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void SetInk(cairo_t* cr, Ink ink) {
    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
}

// Bytes 0-255 become 0-1, so 51 gives 0.2. Alpha is not used.
void SetColour(cairo_t* cr, Rgba8 c) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// The path drawn: filled, or stroked `width` wide.
void FillOrStroke(cairo_t* cr, bool filled, double width) {
    if (filled) {
        // Filling and stroking both clear the path, so a caller that wants the same outline again
        // must build it again. A fill ignores `width`.
        cairo_fill(cr);
    } else {
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
}

// Draws in the ink the caller has set. A part's points, radius and width are all in units of
// `half`, so the symbol scales as a whole: point (1, 0) lands `half` to the right of the centre.
void Symbol(cairo_t* cr, BeadSymbol symbol, double x, double y, double half) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const SymbolPart& part : BeadSymbolShape::PartsOf(symbol)) {
        const auto at = [&](SymbolPoint p) { return std::pair{x + p.x * half, y + p.y * half}; };
        cairo_new_path(cr);
        switch (part.kind) {
            case SymbolPart::Kind::Fill:
            case SymbolPart::Kind::Line:
                for (const SymbolPoint& point : part.points) {
                    const auto [px, py] = at(point);
                    // On an empty path cairo_line_to acts as a move, so the first point needs no
                    // separate case. This relies on the new path begun above.
                    cairo_line_to(cr, px, py);
                }
                if (part.closed) cairo_close_path(cr);
                FillOrStroke(cr, part.kind == SymbolPart::Kind::Fill, part.width * half);
                break;
            case SymbolPart::Kind::Disc:
            case SymbolPart::Kind::Circle: {
                // Round parts use their first point as the centre, so they must have at least one.
                const auto [px, py] = at(part.points.front());
                cairo_arc(cr, px, py, part.radius * half, 0, kTwoPi);
                FillOrStroke(cr, part.kind == SymbolPart::Kind::Disc, part.width * half);
                break;
            }
        }
    }
}

// A pin: a ring in its colour, edged thinly so light colours show on paper, its symbol inside.
void Pin(cairo_t* cr, const PatternColour& colour, double x, double y, double pitch) {
    // With a pitch of 10 the ring is centred on radius 3.6 and 2 wide, reaching from 2.6 to 4.6.
    // The quiet stroke under it is 2.5 wide, from 2.35 to 4.85, so 0.25 of it shows on either
    // side. That stays within the half pitch of 5, clear of the neighbouring pins.
    const double r = kRingRadius * pitch, w = kRingWidth * pitch;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, kTwoPi);
    SetInk(cr, kQuiet);
    cairo_set_line_width(cr, w + 0.05 * pitch);
    cairo_stroke(cr);
    // The stroke above cleared the path, so the circle is laid again for the coloured ring.
    cairo_arc(cr, x, y, r, 0, kTwoPi);
    SetColour(cr, colour.colour);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    SetInk(cr, kDark);
    // The palette entry is used unchecked, so a legend colour must have one.
    Symbol(cr, colour.palette->symbol, x, y, kSymbolHalf * pitch);
}

// A small dot keeps the place visible, so pins can still be counted across a gap.
void EmptyPin(cairo_t* cr, double x, double y, double pitch) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.06 * pitch, 0, kTwoPi);
    SetInk(cr, kQuiet);
    cairo_fill(cr);
}

// Compares all four channels, so a bead that differs from a legend colour in alpha alone finds
// nothing. Grid then draws an empty pin.
const PatternColour* ColourOf(const BeadPattern& pattern, Rgba8 bead) {
    for (const PatternColour& colour : pattern.legend())
        if (colour.colour == bead) return &colour;
    return nullptr;
}

// (x, y) is the left end of the baseline, not a corner of the text. `size` is in the current
// units, like the position.
void Text(cairo_t* cr, double x, double y, double size, const std::string& text, Ink ink = kDark) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    SetInk(cr, ink);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// The pins of a part of the grid, its top left pin's centre half a pitch in from (x, y).
void Grid(cairo_t* cr, const BeadPattern& pattern, const PatternPage& part, double x, double y,
          double pitch) {
    for (int row = 0; row < part.rows; ++row)
        for (int column = 0; column < part.columns; ++column) {
            // The half pitch leads to the pin's centre: with x = 10 and a pitch of 5, column 0 is
            // at 12.5 and column 2 at 22.5.
            const double cx = x + (column + 0.5) * pitch, cy = y + (row + 0.5) * pitch;
            // Loop indices count within the page, BeadAt within the whole board, hence the added
            // first column and row.
            const auto bead = pattern.BeadAt(part.firstColumn + column, part.firstRow + row);
            const PatternColour* colour = bead ? ColourOf(pattern, *bead) : nullptr;
            if (colour)
                Pin(cr, *colour, cx, cy, pitch);
            else
                EmptyPin(cr, cx, cy, pitch);
        }
}

// Text centred on x by its advance, so a number's box is centred on its pin.
void CentredText(cairo_t* cr, double x, double y, double size, const std::string& text) {
    // Face and size must be set before measuring, and must match what Text sets, or the measured
    // advance would belong to another font.
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    Text(cr, x - extents.x_advance / 2, y, size, text, kQuiet);
}

// Column numbers above the grid and row numbers left of it, at the first pin and every fifth,
// counted over the whole board, so pages and pins can be found by number.
void PinNumbers(cairo_t* cr, const PatternPage& part, double x, double y, double pitch) {
    // Takes numbers counted from 1, so 1, 5, 10 and 15 are shown.
    const auto numbered = [](int n) { return n == 1 || n % 5 == 0; };
    const double size = pitch * 0.42;
    // A page whose firstColumn is 28 begins with pin 29, which gets no number; its second pin
    // shows 30.
    for (int column = 0; column < part.columns; ++column)
        if (const int n = part.firstColumn + column + 1; numbered(n))
            CentredText(cr, x + (column + 0.5) * pitch, y - pitch * 0.25, size, std::to_string(n));
    // Text sits on its baseline, so it is lowered by about a third of its size to look centred on
    // the row.
    for (int row = 0; row < part.rows; ++row)
        if (const int n = part.firstRow + row + 1; numbered(n))
            CentredText(cr, x - pitch * 0.9, y + (row + 0.5) * pitch + size * 0.35, size,
                        std::to_string(n));
}

// The pins two pages share: a light band under them and a pointer at each end.
void OverlapBand(cairo_t* cr, double x, double y, double width, double height) {
    SetInk(cr, kBand);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
}

// Must run before Grid: the bands are opaque and would hide pins already drawn.
void OverlapMarks(cairo_t* cr, const BeadPattern& pattern, const PatternPage& part, double x,
                  double y, double pitch) {
    const double w = part.columns * pitch, h = part.rows * pitch;
    // The page shares its right edge if the board goes on beyond it: 29 columns from 0 on a board
    // of 50 end at 29, so yes; 22 columns from 28 end at 50, so no. The bottom edge works the same
    // way.
    const bool sharesRight = part.firstColumn + part.columns < pattern.columns();
    const bool sharesBottom = part.firstRow + part.rows < pattern.rows();
    if (part.overlapsLeft) OverlapBand(cr, x, y, pitch, h);
    if (sharesRight) OverlapBand(cr, x + w - pitch, y, pitch, h);
    if (part.overlapsTop) OverlapBand(cr, x, y, w, pitch);
    if (sharesBottom) OverlapBand(cr, x, y + h - pitch, w, pitch);
    // Crop marks at the grid's corners, for lining the pages up.
    SetInk(cr, kQuiet);
    cairo_set_line_width(cr, 0.2);
    for (const auto& [cx, cy] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
        cairo_move_to(cr, cx - 3, cy);
        cairo_line_to(cr, cx + 3, cy);
        cairo_move_to(cr, cx, cy - 3);
        cairo_line_to(cr, cx, cy + 3);
    }
    // The four crosses are collected in one path and drawn by this single stroke.
    cairo_stroke(cr);
}

// The legend from (x, y) down, a row of `rowHeight` per colour.
void Legend(cairo_t* cr, const BeadPattern& pattern, double x, double y, double rowHeight,
            double pitch) {
    // The total takes the first row, which is why colours start one row lower and a legend needs
    // one row more than it has colours.
    Text(cr, x, y + rowHeight * 0.6, rowHeight * 0.5,
         "Beads: " + std::to_string(pattern.beadCount()) + " on a board of " +
             std::to_string(pattern.columns()) + " x " + std::to_string(pattern.rows()) + " pins");
    for (std::size_t i = 0; i < pattern.legend().size(); ++i) {
        const PatternColour& colour = pattern.legend()[i];
        // With y = 20 and a row height of 7, the first colour's row starts at 27.
        const double rowY = y + rowHeight * double(i + 1);
        // The pin reaches to nearly one pitch from x, so the text at 1.4 pitches stays clear of
        // it.
        Pin(cr, colour, x + pitch / 2, rowY + rowHeight / 2, pitch);
        Text(cr, x + pitch * 1.4, rowY + rowHeight * 0.62, rowHeight * 0.45,
             std::string(colour.palette->name) + " (" +
                 std::string(BeadPalette::SymbolName(colour.palette->symbol)) + "): " +
                 std::to_string(colour.beads) + " beads");
    }
}

// Indices become numbers from 1 with both ends included: 29 columns from firstColumn 28 read
// "columns 29-57". A page without columns holds no pins and gets no range.
std::string PageLabel(const std::string& title, const PatternPage& part, int number, int count) {
    std::string label = title + "  -  page " + std::to_string(number) + " of " + std::to_string(count);
    if (part.columns > 0)
        label += "  -  columns " + std::to_string(part.firstColumn + 1) + "-" +
                 std::to_string(part.firstColumn + part.columns) + ", rows " +
                 std::to_string(part.firstRow + 1) + "-" + std::to_string(part.firstRow + part.rows);
    return label;
}

// A cairo surface keeps its first error, so one look at the end also covers earlier steps.
// Creation reports failure through this status too, not through a null pointer.
std::string Checked(cairo_surface_t* surface, const std::string& what) {
    const cairo_status_t status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS) return "";
    return what + ": " + cairo_status_to_string(status);
}

}  // namespace

std::string PatternPrinter::WritePdf(const BeadPattern& pattern,
                                     const std::filesystem::path& file) const {
    const double widthPt = page_.pageWidthMm * kPointsPerMm, heightPt = page_.pageHeightMm * kPointsPerMm;
    // Declared before the context, so on leaving the function the context is destroyed first.
    Surface surface(cairo_pdf_surface_create(file.c_str(), widthPt, heightPt), cairo_surface_destroy);
    if (std::string problem = Checked(surface.get(), "cannot write " + file.string()); !problem.empty())
        return problem;
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title_.c_str());
    Context cr(cairo_create(surface.get()), cairo_destroy);
    const std::vector<PatternPage> pages = pattern.Pages(page_);
    const double pitch = page_.pitchMm, left = page_.marginMm, top = page_.marginMm + page_.headerMm;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PatternPage& part = pages[i];
        // The scale multiplies whatever is already set. Without this save and the restore below,
        // the second page would be drawn about 2.83 times too large.
        cairo_save(cr.get());
        cairo_scale(cr.get(), kPointsPerMm, kPointsPerMm);  // drawn in millimetres from here
        Text(cr.get(), left, page_.marginMm + page_.headerMm * 0.5, 3.5,
             PageLabel(title_, part, int(i) + 1, int(pages.size())));
        // On a page without pins the legend starts where the grid would; otherwise it moves below
        // the grid by half a legend row.
        double legendTop = top;
        if (part.columns > 0) {
            // Bands first, then pins over them, then the numbers in the margin.
            OverlapMarks(cr.get(), pattern, part, left, top, pitch);
            Grid(cr.get(), pattern, part, left, top, pitch);
            PinNumbers(cr.get(), part, left, top, pitch);
            legendTop = top + part.rows * pitch + page_.legendRowMm / 2;
        }
        if (part.legend) Legend(cr.get(), pattern, left, legendTop, page_.legendRowMm, pitch);
        cairo_restore(cr.get());
        // Ends the page; what is drawn next goes on a new one.
        cairo_show_page(cr.get());
    }
    // The context is let go before the surface is finished. Finishing writes the rest of the PDF,
    // so the status is read after it, or a late write error would go unnoticed.
    cr.reset();
    cairo_surface_finish(surface.get());
    return Checked(surface.get(), "cannot write " + file.string());
}

std::string PatternPrinter::WritePng(const BeadPattern& pattern,
                                     const std::filesystem::path& file) const {
    const double pitch = kPngPitch, margin = pitch * 1.5, rowHeight = pitch * 1.4;
    // One row per colour plus the row with the total, as Legend lays them out.
    const double legendHeight = rowHeight * double(pattern.legend().size() + 1);
    // At least 14 pitches are kept for the legend's text: a board 5 columns wide gives 14 + 3 = 17
    // pitches with the margins.
    const int width = int(std::ceil(std::max(pattern.columns() * pitch, 14 * pitch) + 2 * margin));
    // Adds up the same parts as the drawing below: margin, grid, half a pitch of gap, legend,
    // margin. A change to one must be made to the other.
    const int height = int(std::ceil(pattern.rows() * pitch + 2 * margin + legendHeight + pitch / 2));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    if (std::string problem = Checked(surface.get(), "cannot make the picture"); !problem.empty())
        return problem;
    Context cr(cairo_create(surface.get()), cairo_destroy);
    // A new image surface starts out black, so the paper is painted first.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    // The whole board as a single page, so the PDF's grid code serves here too; overlap marks are
    // not drawn.
    PatternPage whole;
    whole.columns = pattern.columns();
    whole.rows = pattern.rows();
    Grid(cr.get(), pattern, whole, margin, margin, pitch);
    PinNumbers(cr.get(), whole, margin, margin, pitch);
    Legend(cr.get(), pattern, margin, margin + pattern.rows() * pitch + pitch / 2, rowHeight, pitch);
    cr.reset();
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        return "cannot write " + file.string();
    return "";
}

}  // namespace game
