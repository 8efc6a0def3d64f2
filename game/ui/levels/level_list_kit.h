#pragma once
// The level list as one kit: its screen piece (the LEVELS control on the start screen, a covering
// panel with the scrolling grid of level buttons and its close control), its controller on the
// site's host, and its install step, which wires it to the flow.

namespace game {

struct FeatureSite;
struct ScreenSite;
class LevelsTabUI;

class LevelListKit {
public:
    static LevelsTabUI& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
