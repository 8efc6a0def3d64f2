// The bead palette: enough colours, each its own symbol, none two alike.

#include "game/board/bead_palette.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/board/colour_difference.h"

namespace game {
namespace {

TEST(BeadPaletteTest, EveryColourHasItsOwnNameAndSymbol) {
    const auto colours = BeadPalette::Colours();
    EXPECT_GE(colours.size(), 24u);
    // A set drops duplicates, so one as large as the palette proves that no value repeats. The
    // symbols' names are gathered separately, to catch two symbols that share a name.
    std::set<std::string_view> names;
    std::set<BeadSymbol> symbols;
    std::set<std::string_view> symbolNames;
    for (const PaletteColour& entry : colours) {
        names.insert(entry.name);
        symbols.insert(entry.symbol);
        symbolNames.insert(BeadPalette::SymbolName(entry.symbol));
    }
    EXPECT_EQ(names.size(), colours.size());
    EXPECT_EQ(symbols.size(), colours.size());
    EXPECT_EQ(symbolNames.size(), colours.size());
}

TEST(BeadPaletteTest, NoTwoColoursLookAlike) {
    const auto colours = BeadPalette::Colours();
    // Starting at i + 1 takes each pair once and never compares a colour with itself, whose
    // difference of 0 would fail.
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            EXPECT_GT(ColourDifference::Ciede2000(colours[i].colour, colours[j].colour), 8.0)
                << colours[i].name << " and " << colours[j].name;
}

TEST(BeadPaletteTest, AColourFindsItsNearestPaletteColour) {
    for (const PaletteColour& entry : BeadPalette::Colours()) {
        // Addresses are compared: both lookups must return the palette's own entry, not an equal
        // copy or another entry.
        EXPECT_EQ(&BeadPalette::Nearest(entry.colour), &entry);
        EXPECT_EQ(BeadPalette::Exactly(entry.colour), &entry);
    }
    struct Case {
        Rgba8 colour;
        std::string_view nearest;
    } cases[] = {{{255, 255, 255, 255}, "White"},
                 {{0, 0, 0, 255}, "Black"},
                 {{230, 57, 70, 255}, "Red"},
                 {{47, 128, 237, 255}, "Blue"},
                 {{60, 180, 75, 0}, "Green"}};  // transparency plays no part
    for (const Case& c : cases) EXPECT_EQ(BeadPalette::Nearest(c.colour).name, c.nearest);
    // Nearest settles for the closest entry, while Exactly returns null when the colour is not in
    // the palette.
    EXPECT_EQ(BeadPalette::Exactly({1, 2, 3, 255}), nullptr);
}

}  // namespace
}  // namespace game
