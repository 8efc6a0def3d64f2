#include "game/ads/mrec/mrec_kit.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/ads/mrec/mrec_ad_manager.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"

namespace game {

using namespace screen;

namespace {

// The ad library draws its MREC (300 x 250 points on a 540-point-wide screen, 600 x 500 canvas
// units) at the screen's centre; the card frames it with room for its title and close control
// outside the ad, so a press on the close control never lands on the ad.
constexpr glm::vec2 kMrecCardSize{720, 700};
constexpr glm::vec2 kMrecCardCentre{0, 0};

}  // namespace

MrecAdManager& MrecKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& panel = parts.Panel(ObjectNames::MrecPanel, site.canvas);
    engine::GameObject& card = parts.Card(panel, "SPONSORED", kMrecCardCentre, kMrecCardSize);
    parts.Label("MrecNote", card, {0, -300}, "ADVERTISEMENT", 34, 600).SetColor(kQuiet);
    auto& mrec = site.host.AddComponent<MrecAdManager>();
    mrec.mrecPanel = &panel;
    mrec.mrecCloseButton = &parts.CloseButton(ObjectNames::MrecCloseControl, card, kMrecCardSize);
    return mrec;
}

void MrecKit::Install(FeatureSite& site) {
    auto* mrec = site.host.GetComponent<MrecAdManager>();
    if (!mrec) {
        Unwired("MrecKit", "its MREC panel", "BuildScreen was not run on this host");
        return;
    }
    mrec->_flow = site.flow;
    mrec->_adManager = site.scene.FindObjectOfType<AdManager>();
}

}  // namespace game
