/*
 * Builds the countdown's screen piece and connects it to its controller. BuildScreen makes the
 * dial, an animator that poses it and the IngameAds that plays the animator; Install later gives
 * that same controller the flow. Run BuildScreen first, on the same host, or the controller has no
 * animator.
 */
#include "game/ads/countdown/countdown_kit.h"

#include "engine/present/animator.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/ads/countdown/ad_countdown_dial.h"
#include "game/ads/countdown/ingame_ads.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"

namespace game {

namespace {

using namespace screen;

// Reusing a controller already on the host lets both steps work on one IngameAds, so settings made
// on it earlier are kept.
IngameAds& ControllerOn(engine::GameObject& host) {
    if (auto* countdown = host.GetComponent<IngameAds>()) return *countdown;
    return host.AddComponent<IngameAds>();
}

}  // namespace

IngameAds& CountdownKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    const glm::vec2 size{kDialSize, kDialSize};
    // The animator stays on an object that is always shown, so it runs while the dial is hidden.
    engine::GameObject& root =
        parts.Element(ObjectNames::AdCountdownRoot, site.canvas, {kDialX, kDialY}, size);
    engine::UiImage& dial =
        parts.Image(ObjectNames::AdCountdownPanel, root, {0, 0}, size, "countdown_dial", kInk);
    // Keeps the dial's image from catching touches meant for the board beneath it.
    dial.SetRaycastTarget(false);
    parts.Label("AdCountdownCaption", dial.gameObject(), {0, 95}, "AD IN", 52, 300)
        .SetColor(kWhite);
    // A child of the dial image, like the caption, so hiding the panel hides both. The "5" is a
    // placeholder until the clip sets the number.
    engine::UiText& number =
        parts.Label(ObjectNames::AdCountdownText, dial.gameObject(), {0, -25}, "5", 170, 300);
    number.SetColor(kStarGold);

    auto& display = root.AddComponent<AdCountdownDial>();
    display.adCountdownPanel = &dial.gameObject();
    display.txtAdCountdown = &number;
    display.ring = &dial;
    // Hidden from the outset, since the clip switches the panel only while it plays.
    dial.gameObject().SetActive(false);

    IngameAds& countdown = ControllerOn(site.host);
    auto& animator = root.AddComponent<engine::Animator>();
    display.Follow(animator);
    // The clip's length is fixed here. If adCountDownStart later rose from 5 to 8, the dial would
    // still vanish after 5 s while the ad request came after 8.
    animator.AddState(IngameAds::kCountdownState,
                      AdCountdownDial::CountdownClip(countdown.adCountDownStart));
    countdown.adsCountdownAnimator = &animator;
    return countdown;
}

IngameAds& CountdownKit::Install(FeatureSite& site) {
    IngameAds& countdown = ControllerOn(site.host);
    // Reported but not fatal: IngameAds skips a missing animator and still counts down, without a
    // dial.
    if (!countdown.adsCountdownAnimator)
        Unwired("CountdownKit", "its dial", "BuildScreen was not run on this host");
    countdown._flow = site.flow;
    return countdown;
}

}  // namespace game
