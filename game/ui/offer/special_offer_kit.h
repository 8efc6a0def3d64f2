#pragma once
// The special offer as one kit: its screen piece (a covering panel with the offered store entry,
// its buy control and its close control), its controller on the site's host, and its install
// step, which wires it to the flow.

namespace game {

struct FeatureSite;
struct ScreenSite;
class SpecialOffer;

class SpecialOfferKit {
public:
    static SpecialOffer& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
