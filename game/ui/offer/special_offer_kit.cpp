#include "game/ui/offer/special_offer_kit.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/ui/offer/special_offer.h"

namespace game {

using namespace screen;

namespace {

constexpr glm::vec2 kOfferCardSize{860, 900};

}  // namespace

SpecialOffer& SpecialOfferKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& panel = parts.CoveringPanel("SpecialOfferPanel", site.canvas);
    engine::GameObject& card = parts.Card(panel, "SPECIAL OFFER", kCardCentre, kOfferCardSize);
    auto& offer = site.host.AddComponent<SpecialOffer>();
    parts.Image("OfferPlate", card, {0, 140}, {340, 340}, "circle", kTrack);
    parts.Image("OfferItem", card, {0, 140}, {250, 250}, "icon_star", kStarGold);
    parts.Label("OfferName", card, {0, -90}, "STAR BEADS", 64, 760).SetColor(kInk);
    parts.Label("OfferPrice", card, {0, -165}, "IN THE STORE SOON", 44, 760).SetColor(kQuiet);
    engine::UiButton& buy =
        parts.Button(ObjectNames::OfferBuyControl, card, {0, -310}, {420, 140}, "BUY", 60);
    buy.gameObject().GetComponent<engine::UiImage>()->SetColor(kQuiet);
    offer.btnOfferBuy = &buy;
    offer.btnCloseOffer = &parts.CloseButton(ObjectNames::CloseOfferControl, card, kOfferCardSize);
    offer.panel = &panel;
    return offer;
}

void SpecialOfferKit::Install(FeatureSite& site) {
    if (auto* offer = site.host.GetComponent<SpecialOffer>())
        offer->_flow = site.flow;
    else
        Unwired("SpecialOfferKit", "its offer", "BuildScreen was not run on this host");
}

}  // namespace game
