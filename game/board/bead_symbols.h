#pragma once
// The symbol a colour is shown with wherever colours are told apart by shape (the colour
// buttons, the pins and beads with symbols on, a printed pattern), fixed for the whole level
// catalogue so a colour keeps its symbol from level to level and no level shows one symbol for
// two of its colours.
//
// The rule: every colour of the catalogue, taken from the one nearest its palette colour to the
// one farthest (CIEDE2000, ties by the colour's value), takes the nearest palette colour that no
// colour already placed and sharing a level with it has taken. A palette colour itself is at
// distance 0, so it always keeps its own symbol; levels made of palette colours only (an
// imported picture) change nothing for the others. A colour outside the catalogue takes its
// palette colour, exact or nearest.

#include <map>
#include <tuple>
#include <vector>

#include "game/board/bead_palette.h"

namespace game {

class BeadSymbols {
public:
    // The table of a catalogue: each level's colours (alpha ignored).
    explicit BeadSymbols(const std::vector<std::vector<Rgba8>>& levelColours);
    // The table of no catalogue: every colour takes its palette colour.
    BeadSymbols() = default;

    // The palette colour that stands for this colour.
    const PaletteColour& PaletteColourOf(Rgba8 colour) const;
    BeadSymbol SymbolOf(Rgba8 colour) const { return PaletteColourOf(colour).symbol; }
    // The symbols of a level's colours, in the order given.
    std::vector<BeadSymbol> SymbolsOf(const std::vector<Rgba8>& colours) const;

    // A colour's own palette colour, exact or nearest, whatever the catalogue.
    static const PaletteColour& OwnPaletteColour(Rgba8 colour);

private:
    using Key = std::tuple<int, int, int>;
    static Key KeyOf(Rgba8 colour) { return {colour.r, colour.g, colour.b}; }

    std::map<Key, const PaletteColour*> table_;
};

}  // namespace game
