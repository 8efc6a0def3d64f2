/*
 * Builds the promotion card and connects its controller in two steps on the same host. BuildScreen
 * creates the card, its tap button and the looping, muted video, adds a CrossPromoManager to the
 * host and hands it references to those parts. Install later looks that manager up on the host, so
 * it must run after BuildScreen; it copies the settings into the manager and sets the level flow
 * it follows.
 */
#include "game/services/promo/cross_promo_kit.h"

#include "engine/io/settings.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/video_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/services/promo/cross_promo_manager.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"

namespace game {

namespace {

using namespace screen;

// The video's share of the card's width, and how far up it sits (the card's lip is below).
constexpr float kVideoShare = 0.88f;
constexpr float kLipShare = 0.06f;

glm::vec2 PanelCentre(const engine::Settings& settings) {
    return {
        static_cast<float>(settings.GetDouble("promo.panelX", CrossPromoKit::kDefaultCentre.x)),
        static_cast<float>(settings.GetDouble("promo.panelY", CrossPromoKit::kDefaultCentre.y))};
}

float PanelSize(const engine::Settings& settings) {
    const double size = settings.GetDouble("promo.panelSize", CrossPromoKit::kDefaultSize);
    // Zero, a negative number or a NaN fails this comparison and gives the default size.
    return size > 0 ? static_cast<float>(size) : CrossPromoKit::kDefaultSize;
}

}  // namespace

CrossPromoManager& CrossPromoKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    const engine::Settings& settings = parts.scene().settings();
    const float size = PanelSize(settings);
    engine::GameObject& card = parts.Element(ObjectNames::CrossPromoControl, site.canvas,
                                             PanelCentre(settings), {size, size * (1 + kLipShare)});
    card.AddComponent<engine::UiImage>("rounded", kWhite);
    auto& tap = card.AddComponent<engine::UiButton>();
    // With the default size of 250 the card is 250 by 265 and the video 220 square. Raising the
    // video by half of the 15 unit lip, 7.5, centres it on the face above the lip.
    const float video = size * kVideoShare;
    engine::GameObject& screen =
        parts
            .Image(ObjectNames::CrossPromoVideo, card, {0, size * kLipShare / 2}, {video, video},
                   "promo_video", kWhite)
            .gameObject();
    auto& player = screen.AddComponent<engine::VideoPlayer>();
    player.isLooping = true;
    player.isMuted = true;
    // The card stays hidden until ShowRandomVideo has a pick to play and activates it.
    card.SetActive(false);

    auto& promo = site.host.AddComponent<CrossPromoManager>();
    promo.marketButton = &tap;
    promo.videoPlayer = &player;
    promo.screen = &card;
    return promo;
}

void CrossPromoKit::ApplySettings(const engine::Settings& settings, CrossPromoManager& promo) {
    // No feed address in the settings, no feed: a scene built without the game's config (a
    // test's) fetches nothing.
    promo.crossPromoUrl = settings.GetString("promo.feedUrl", "");
    // The current links are passed as fallbacks, so a missing setting leaves them as they were,
    // whereas a missing feed address above replaces the controller's built-in one with an empty
    // text.
    promo.itemDefaults.androidLink =
        settings.GetString("promo.androidLink", promo.itemDefaults.androidLink);
    promo.itemDefaults.iphoneLink =
        settings.GetString("promo.iphoneLink", promo.itemDefaults.iphoneLink);
}

void CrossPromoKit::Install(FeatureSite& site) {
    auto* promo = site.host.GetComponent<CrossPromoManager>();
    if (!promo) {
        Unwired("CrossPromoKit", "its panel", "BuildScreen was not run on this host");
        return;
    }
    ApplySettings(site.scene.settings(), *promo);
    promo->_flow = site.flow;
}

}  // namespace game
