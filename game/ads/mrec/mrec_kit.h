#pragma once
// The MREC panel as one kit: its screen piece (a card at the centre of the screen that frames
// the ad library's centred MREC, with its close control at the card's corner), its controller
// on the site's host, and its install step, which wires it to the flow and the ad manager.

namespace game {

struct FeatureSite;
struct ScreenSite;
class MrecAdManager;

class MrecKit {
public:
    static MrecAdManager& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
