#pragma once
// The colour-blind symbols as one kit: the toggle over the right end of the start screen's
// settings row (above the sound control; the row itself is full), its controller on the site's
// host, and the install step that wires it to the flow and reads "symbols.on".

namespace game {

struct FeatureSite;
struct ScreenSite;
class ColourSymbols;

class SymbolsKit {
public:
    static ColourSymbols& BuildScreen(ScreenSite& site);
    static ColourSymbols& Install(FeatureSite& site);
};

}  // namespace game
