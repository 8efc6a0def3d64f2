#pragma once
// The bead store as one kit: its screen piece (a covering panel with its card and close
// control), its controller on the site's host, and its install step, which wires it to the flow.

namespace game {

struct FeatureSite;
struct ScreenSite;
class StorePanel;

class StoreKit {
public:
    static StorePanel& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
