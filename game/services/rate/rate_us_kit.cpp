/*
 * Lays out the rating card and connects its controller in two steps on one host. BuildScreen makes
 * the card with its stars, texts and two answer buttons, and adds a RateUsPrompt that refers to
 * them. Install creates the RateManager on an object of its own, gives it the review service, and
 * then looks the prompt up on the host to hand it the flow and the manager, so BuildScreen has to
 * come first.
 */
#include "game/services/rate/rate_us_kit.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_panel.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/services/rate/rate_manager.h"
#include "game/services/rate/rate_us_prompt.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "sdk/review/local_review_service.h"

namespace game {

namespace {

using namespace screen;

// The card, above every panel's controls.
constexpr glm::vec2 kRateCardCentre{kWidth / 2, 1265};
constexpr glm::vec2 kRateCardSize{860, 480};

engine::UiButton& Answer(ScreenParts& parts, const char* name, engine::GameObject& card, float x,
                         const char* text, engine::Color face) {
    engine::UiButton& button = parts.Button(name, card, {x, -145}, {340, 130}, text, 56);
    // The image is used without a null check, so the button's own object must carry a UiImage.
    button.gameObject().GetComponent<engine::UiImage>()->SetColor(face);
    return button;
}

}  // namespace

RateUsPrompt& RateUsKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& card =
        parts.Image("RateUsPanel", site.canvas, kRateCardCentre, kRateCardSize, "card", kWhite)
            .gameObject();
    card.AddComponent<engine::UiPanel>();
    // The offsets run -220, -110, 0, 110 and 220; at 92 wide each, the stars have gaps of 18
    // between them.
    for (int i = 0; i < 5; ++i)
        parts.Image("RateStar", card, {float(i - 2) * 110, 150}, {92, 92}, "icon_star", kWhite);
    parts.Label("Question", card, {0, 55}, "ENJOYING BEADS?", 64, 780);
    parts.Label("Ask", card, {0, -10}, "RATE US!", 44, 780).SetColor(kQuiet);
    auto& prompt = site.host.AddComponent<RateUsPrompt>();
    prompt.btnRateYes = &Answer(parts, "btnRateYes", card, -195, "RATE", kAction);
    prompt.btnRateNo = &Answer(parts, ObjectNames::RateNoControl, card, 195, "LATER", kQuiet);
    // The card starts hidden; the prompt's OnStart opens it.
    card.SetActive(false);
    prompt.rateUsPanel = &card;
    return prompt;
}

RateManager& RateUsKit::Install(FeatureSite& site) {
    auto& rate = site.scene.CreateObject("RateManager").AddComponent<RateManager>();
    // The platform's review service: the local stand-in, which the window draws and a runner
    // script steers.
    rate.reviewService = &site.scene.GetSystem<sdk::LocalReviewService>();
    // The manager is made and returned even when the host has no prompt; only the wiring between
    // the two is left out then.
    if (auto* prompt = site.host.GetComponent<RateUsPrompt>()) {
        prompt->_flow = site.flow;
        prompt->_rateManager = &rate;
    } else {
        Unwired("RateUsKit", "its prompt", "BuildScreen was not run on this host");
    }
    return rate;
}

}  // namespace game
