/*
 * Builds the offer's panel and controller, then wires the controller to the flow and the store in
 * a second step. BuildScreen has to run first and on the same host, since Install looks for the
 * component there, and Install has to come before the offer's OnStart, which reads the references
 * once. The entry's price and product id both come from kOffered, so the label and the purchase
 * refer to the same entry.
 */
#include "game/ui/offer/special_offer_kit.h"

#include <string>

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/economy/store/store_kit.h"
#include "game/economy/store/store_manager.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/ui/offer/special_offer.h"

namespace game {

using namespace screen;

namespace {

constexpr glm::vec2 kOfferCardSize{860, 900};
// The entry on offer: the store's star beads.
constexpr const StoreKit::Entry& kOffered = StoreKit::kEntries[2];
// The entry is picked by its position in the table, while the name and icon on the card are fixed
// as star beads. If the table is reordered so that another pool lands here, the build stops.
static_assert(kOffered.pool == Pools::StarPin);

}  // namespace

SpecialOffer& SpecialOfferKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& panel = parts.CoveringPanel("SpecialOfferPanel", site.canvas);
    engine::GameObject& card = parts.Card(panel, "SPECIAL OFFER", kCardCentre, kOfferCardSize);
    auto& offer = site.host.AddComponent<SpecialOffer>();
    parts.Image("OfferPlate", card, {0, 140}, {340, 340}, "circle", kTrack);
    parts.Image("OfferItem", card, {0, 140}, {250, 250}, "icon_star", kStarGold);
    parts.Label("OfferName", card, {0, -90}, "STAR BEADS", 64, 760).SetColor(kInk);
    const std::string priceText = std::to_string(kOffered.price) + " STARS";
    engine::UiText& price = parts.Label("OfferPrice", card, {0, -165}, priceText.c_str(), 44, 760);
    price.SetColor(kQuiet);
    offer.txtOfferPrice = &price;
    engine::UiButton& buy =
        parts.Button(ObjectNames::OfferBuyControl, card, {0, -310}, {420, 140}, "BUY", 60);
    buy.gameObject().GetComponent<engine::UiImage>()->SetColor(kAction);
    offer.btnOfferBuy = &buy;
    offer.btnCloseOffer = &parts.CloseButton(ObjectNames::CloseOfferControl, card, kOfferCardSize);
    offer.panel = &panel;
    return offer;
}

void SpecialOfferKit::Install(FeatureSite& site) {
    auto* offer = site.host.GetComponent<SpecialOffer>();
    if (!offer) {
        Unwired("SpecialOfferKit", "its offer", "BuildScreen was not run on this host");
        return;
    }
    offer->_flow = site.flow;
    // The store kit is installed first; its entries are built with the screen.
    if (auto* store = site.scene.FindObjectOfType<StoreManager>()) {
        // With no store found, both references stay unset and the offer's OnStart makes the buy
        // control non-interactable; the panel can still open and close.
        offer->_store = store;
        offer->storeItem = store->FindProduct(kOffered.productId);
    }
}

}  // namespace game
