#pragma once
// The level-complete panel's sped-up replay as one kit: its round control at the left under
// NEXT, its controller on the panel's card, and its install step, which wires it to the flow.

namespace game {

struct FeatureSite;
struct ScreenSite;
class BoardReplay;

class BoardReplayKit {
public:
    // The card's point of the control's centre, and its size.
    static constexpr float kControlX = -170;
    static constexpr float kControlY = -485;
    static constexpr float kControlSize = 110;

    // Built on the level-complete panel's card (site.canvas).
    static BoardReplay& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
