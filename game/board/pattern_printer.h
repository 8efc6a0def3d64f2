#pragma once
// Prints a bead pattern through cairo: a PDF at 1:1 scale on A4 pages (a pin every 5 mm, the grid
// split across pages with the shared pins marked when it does not fit on one, each page
// labelled), and a PNG of the whole pattern on one picture. Each pin is a ring in its colour
// with its colour's symbol inside; the legend lists every colour's name, symbol and beads.

#include <filesystem>
#include <string>

#include "game/board/bead_pattern.h"

namespace game {

class PatternPrinter {
public:
    // The PNG's pixels from pin centre to pin centre.
    static constexpr double kPngPitch = 28;

    explicit PatternPrinter(std::string title, PageGeometry page = {})
        : title_(std::move(title)), page_(page) {}

    // Each returns an empty text when the file was written, else why not.
    std::string WritePdf(const BeadPattern& pattern, const std::filesystem::path& file) const;
    std::string WritePng(const BeadPattern& pattern, const std::filesystem::path& file) const;

private:
    std::string title_;
    PageGeometry page_;
};

}  // namespace game
