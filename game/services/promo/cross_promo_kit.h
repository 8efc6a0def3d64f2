#pragma once
// The cross-promotion panel as one kit: its screen piece (a small raised card whose face plays
// the promoted game's video, in the start screen's upper left corner unless the settings place
// it elsewhere; under the game's panels), its controller on the site's host, and its install
// step, which reads the feed address and the default store links from the settings and wires
// the controller to the flow.
//
// Settings: "promo.feedUrl" (without it no feed is fetched), "promo.androidLink",
// "promo.iphoneLink", and the panel's place in canvas units from the lower left, "promo.panelX",
// "promo.panelY", "promo.panelSize".

#include <glm/vec2.hpp>

namespace engine {
class Settings;
}

namespace game {

struct FeatureSite;
struct ScreenSite;
class CrossPromoManager;

class CrossPromoKit {
public:
    // The panel's default centre and width (its height is a little more, for the card's lip).
    static constexpr glm::vec2 kDefaultCentre{152, 1652};
    static constexpr float kDefaultSize = 250;

    static CrossPromoManager& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
    // Reads what the settings give into the controller.
    static void ApplySettings(const engine::Settings& settings, CrossPromoManager& promo);
};

}  // namespace game
