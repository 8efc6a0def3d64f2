/*
 * Assigns palette colours to a catalogue's colours once, in the constructor, and answers lookups
 * from the finished table. The constructor notes which colours meet on a level, sorts the colours
 * by distance to their own palette colour, then places them one by one. The order matters, because
 * a colour gives way just to those placed before it. Lookups leave the table unchanged.
 */
#include "game/board/bead_symbols.h"

#include <algorithm>
#include <set>

#include "game/board/colour_difference.h"

namespace game {

namespace {

struct Placing {
    Rgba8 colour;
    double distance;  // to its own palette colour
};

}  // namespace

const PaletteColour& BeadSymbols::OwnPaletteColour(Rgba8 colour) {
    if (const PaletteColour* exact = BeadPalette::Exactly(colour)) return *exact;
    return BeadPalette::Nearest(colour);
}

BeadSymbols::BeadSymbols(const std::vector<std::vector<Rgba8>>& levelColours) {
    std::map<Key, std::set<Key>> sharesALevel;
    std::map<Key, Rgba8> colours;
    for (const std::vector<Rgba8>& level : levelColours)
        for (const Rgba8& colour : level) {
            // The key leaves alpha out, so the same RGB with different alphas is one colour,
            // stored opaque.
            colours.emplace(KeyOf(colour), Rgba8{colour.r, colour.g, colour.b, 255});
            for (const Rgba8& other : level)
                if (KeyOf(other) != KeyOf(colour)) sharesALevel[KeyOf(colour)].insert(KeyOf(other));
        }
    std::vector<Placing> order;
    for (const auto& [key, colour] : colours)
        order.push_back({colour, ColourDifference::Ciede2000(colour, OwnPaletteColour(colour).colour)});
    // The map hands the colours over sorted by red, green and blue, and the stable sort keeps that
    // order among equal distances, so the result does not depend on the order of the levels.
    std::stable_sort(order.begin(), order.end(),
                     [](const Placing& a, const Placing& b) { return a.distance < b.distance; });
    const auto palette = BeadPalette::Colours();
    for (const Placing& placing : order) {
        std::set<const PaletteColour*> taken;
        // Neighbours not yet in the table are skipped; they will see this colour as taken when
        // their turn comes.
        for (const Key& other : sharesALevel[KeyOf(placing.colour)])
            if (auto found = table_.find(other); found != table_.end()) taken.insert(found->second);
        const PaletteColour* best = &OwnPaletteColour(placing.colour);
        if (taken.count(best)) {
            double nearest = 1e9;
            // The strict comparison lets the earlier palette entry win a tie. With no entry free,
            // best stays the colour's own palette colour.
            for (const PaletteColour& entry : palette) {
                if (taken.count(&entry)) continue;
                const double difference = ColourDifference::Ciede2000(placing.colour, entry.colour);
                if (difference < nearest) {
                    nearest = difference;
                    best = &entry;
                }
            }
        }
        table_[KeyOf(placing.colour)] = best;
    }
}

const PaletteColour& BeadSymbols::PaletteColourOf(Rgba8 colour) const {
    if (auto found = table_.find(KeyOf(colour)); found != table_.end()) return *found->second;
    return OwnPaletteColour(colour);
}

std::vector<BeadSymbol> BeadSymbols::SymbolsOf(const std::vector<Rgba8>& colours) const {
    std::vector<BeadSymbol> symbols;
    symbols.reserve(colours.size());
    for (const Rgba8& colour : colours) symbols.push_back(SymbolOf(colour));
    return symbols;
}

}  // namespace game
