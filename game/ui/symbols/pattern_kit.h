#pragma once
// The bead pattern as one kit: its round control at the right under NEXT on the level-complete
// card, with the line under it that says where the files went, its controller on the site's
// host, and the install step that wires it to the flow and the symbols' table.

namespace game {

struct FeatureSite;
struct ScreenSite;
class PatternExport;

class PatternKit {
public:
    // `site.canvas` is the level-complete card.
    static PatternExport& BuildScreen(ScreenSite& site);
    static PatternExport& Install(FeatureSite& site);
};

}  // namespace game
