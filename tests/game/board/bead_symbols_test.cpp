// The symbol table: one symbol per colour in every level of the catalogue, none shared within one.

#include "game/board/bead_symbols.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "game/board/colour_difference.h"
#include "tests/game/board/named_palette_colour.h"
#include "game/board/level_catalogue_file.h"

namespace game {
namespace {

// Handed to the loader as the most colours a level may have.
constexpr int kColourButtons = 8;
const std::filesystem::path kLevelDir = std::filesystem::path(BEADS_ASSET_DIR) / "levels";

// Six hex digits, the hash and the closing NUL fill the eight bytes exactly, so a longer format
// needs a larger buffer. Alpha is left out: {230, 57, 70, 255} and {230, 57, 70, 0} both print
// #E63946.
std::string Hex(Rgba8 c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

// One inner list per usable level, in catalogue order. A level the loader refuses is left out,
// which shifts the indices of the levels after it.
std::vector<std::vector<Rgba8>> CatalogueColours() {
    std::vector<std::vector<Rgba8>> colours;
    for (const CatalogueLevel& level : LevelCatalogueFile::Load(kLevelDir, kColourButtons))
        colours.push_back(level.picture.DistinctColours());
    return colours;
}

using testing_support::NamedPaletteColour;

TEST(BeadSymbolsTest, WithoutACatalogueAColourTakesItsOwnPaletteColour) {
    // Built from no levels, so nothing is taken yet and each palette colour must map to itself.
    const BeadSymbols none;
    for (const PaletteColour& entry : BeadPalette::Colours())
        EXPECT_EQ(none.SymbolOf(entry.colour), entry.symbol) << entry.name;
    struct Case {
        Rgba8 colour;
        std::string_view palette;
    } cases[] = {{{250, 250, 250, 255}, "White"},
                 {{215, 40, 60, 0}, "Red"},  // transparency plays no part
                 {{20, 20, 24, 255}, "Black"},
                 {{46, 160, 76, 255}, "Green"}};
    for (const Case& c : cases)
        EXPECT_EQ(none.PaletteColourOf(c.colour).name, c.palette) << Hex(c.colour);
}

TEST(BeadSymbolsTest, OfTwoColoursOfOneLevelNearOnePaletteColourTheFartherTakesTheNextNearest) {
    const Rgba8 white{255, 255, 255, 255}, mint{226, 245, 234, 255}, red{230, 57, 70, 255};
    // The mint meets the white in one level only; in every level it keeps what it took there.
    const BeadSymbols table({{white, mint}, {mint, red}, {mint}});
    EXPECT_EQ(table.PaletteColourOf(white).name, "White");
    const PaletteColour& mintShown = table.PaletteColourOf(mint);
    EXPECT_NE(mintShown.name, "White");
    // This level has no white in it and could offer White to the mint, yet the mint must show the
    // symbol settled in the first level.
    EXPECT_EQ(table.SymbolsOf({mint, red})[0], mintShown.symbol);
    EXPECT_EQ(table.PaletteColourOf(red).name, "Red");
    // Its next nearest: no free palette colour is nearer to it.
    for (const PaletteColour& entry : BeadPalette::Colours()) {
        // The white of the shared level holds White, so it is the one palette colour allowed to be
        // nearer to the mint.
        if (entry.name == "White") continue;
        EXPECT_GE(ColourDifference::Ciede2000(mint, entry.colour),
                  ColourDifference::Ciede2000(mint, mintShown.colour))
            << entry.name;
    }
}

TEST(BeadSymbolsTest, EveryCatalogueColourHasOneSymbolInEveryLevelAndNoLevelRepeatsOne) {
    const std::vector<std::vector<Rgba8>> levels = CatalogueColours();
    // Stops the test when the catalogue did not load: with no levels the loops below would run
    // zero times and pass.
    ASSERT_GE(levels.size(), 48u);
    const BeadSymbols table(levels);
    // Spans the whole catalogue and is keyed by red, green and blue, while inLevel starts afresh
    // for each level.
    std::map<std::tuple<int, int, int>, BeadSymbol> seen;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const std::vector<Rgba8>& colours = levels[level];
        const std::vector<BeadSymbol> symbols = table.SymbolsOf(colours);
        std::map<BeadSymbol, Rgba8> inLevel;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // emplace does not replace an entry: on a repeated symbol, fresh is false and other
            // points at the colour that took it first.
            const auto [other, fresh] = inLevel.emplace(symbols[i], colours[i]);
            EXPECT_TRUE(fresh) << "level " << level << ": " << Hex(colours[i]) << " and "
                               << Hex(other->second) << " share the "
                               << BeadPalette::SymbolName(symbols[i]);
            const auto [earlier, first] =
                seen.emplace(std::tuple{colours[i].r, colours[i].g, colours[i].b}, symbols[i]);
            EXPECT_EQ(earlier->second, symbols[i]) << Hex(colours[i]) << " in level " << level;
        }
    }
}

TEST(BeadSymbolsTest, LevelsOfPaletteColoursAddedToTheCatalogueChangeNoOtherColoursSymbol) {
    std::vector<std::vector<Rgba8>> levels = CatalogueColours();
    const BeadSymbols shipped(levels);
    std::vector<Rgba8> palette;
    for (const PaletteColour& entry : BeadPalette::Colours()) palette.push_back(entry.colour);
    // Eight colours from each end of the palette, so neither added level exceeds the button count.
    levels.push_back({palette.begin(), palette.begin() + 8});
    levels.push_back({palette.end() - 8, palette.end()});
    const BeadSymbols withImports(levels);
    // levels now ends with the two palette levels, so the table built without them must agree on
    // those as well.
    for (const std::vector<Rgba8>& level : levels)
        EXPECT_EQ(shipped.SymbolsOf(level), withImports.SymbolsOf(level));
    EXPECT_EQ(withImports.SymbolOf(NamedPaletteColour("Black").colour), NamedPaletteColour("Black").symbol);
}

}  // namespace
}  // namespace game
