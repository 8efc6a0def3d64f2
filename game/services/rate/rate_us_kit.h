#pragma once
// The rate-us prompt as one kit: its screen piece (the card with its two answers, over the top
// of the board and without a backdrop, so the start control and every panel's controls, all
// lower down, stay free while it waits), its controller on the site's host, and its install
// step, which makes the review service and wires the prompt to the flow.

namespace game {

struct FeatureSite;
struct ScreenSite;
class RateManager;
class RateUsPrompt;

class RateUsKit {
public:
    static RateUsPrompt& BuildScreen(ScreenSite& site);
    static RateManager& Install(FeatureSite& site);
};

}  // namespace game
