#pragma once
// The in-game ad countdown as one kit: its screen piece (the dial over the board, with the
// animator that runs it), its controller IngameAds on the site's host, and its install step,
// which wires the controller to the flow.

namespace game {

struct FeatureSite;
struct ScreenSite;
class IngameAds;

class CountdownKit {
public:
    // The dial's place over the board, in canvas units, and its size.
    static constexpr float kDialX = 540;
    static constexpr float kDialY = 940;
    static constexpr float kDialSize = 400;

    static IngameAds& BuildScreen(ScreenSite& site);
    static IngameAds& Install(FeatureSite& site);
};

}  // namespace game
