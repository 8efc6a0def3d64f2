/*
 * Builds the store's objects and wires their controllers in two steps that must run in order.
 * BuildScreen lays out the panel, adds StoreManager and StorePanel to the host and makes one
 * StoreItem per entry of kEntries. Install finds those two components on the same host and gives
 * them and the items the flow, and the manager the wallet as well. Taps and purchases are handled
 * by the controllers, not here.
 */
#include "game/economy/store/store_kit.h"

#include <string>

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/economy/store/store_item.h"
#include "game/economy/store/store_manager.h"
#include "game/economy/store/store_panel.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"

namespace game {

using namespace screen;

namespace {

constexpr glm::vec2 kEntrySize{260, 330};
// Each step is the entry size plus a gap of 20: 260 + 20 across and 330 + 20 down, so change them
// together with kEntrySize.
constexpr float kEntryColumnStep = 280;
constexpr float kEntryRowStep = 350;
constexpr float kEntriesTop = 275;
// The line under an entry's name: its price, "OWNED" or "ACTIVE".
constexpr glm::vec2 kTagPlace{0, -122};
constexpr glm::vec2 kTagSize{200, 62};

// The sprite of an entry's picture: its shape, drawn as the board draws its beads.
std::string PictureSprite(Pools pool) {
    return "icon_bead_" + ToString(pool);
}

// Fills three columns from left to right, then the next row down. Index 4 gives column 4 % 3 - 1 =
// 0 and row 4 / 3 = 1, so the place is {0, 275 - 350} = {0, -75}.
glm::vec2 EntryPlace(std::size_t index) {
    float column = static_cast<float>(index % 3) - 1;
    float row = static_cast<float>(index / 3);
    return {column * kEntryColumnStep, kEntriesTop - row * kEntryRowStep};
}

// The price label starts empty; StoreItem::OnStart writes the number into it.
void BuildPriceTag(ScreenParts& parts, engine::GameObject& entry, StoreItem& item) {
    engine::GameObject& tag =
        parts.Image("PriceTag", entry, kTagPlace, kTagSize, "pill", kStarGold).gameObject();
    parts.Image("Star", tag, {-62, 0}, {48, 48}, "icon_star", kWhite);
    engine::UiText& price = parts.Label("Price", tag, {22, 0}, "", 40, 120);
    price.SetColor(kWhite);
    item.priceObject = &tag;
    item.txtPrice = &price;
}

// Both marks sit exactly where the price tag is, so no more than one of the three may be visible
// at a time. They start hidden and wait for StoreItem::ShowMarks.
void BuildMarks(ScreenParts& parts, engine::GameObject& entry, StoreItem& item) {
    engine::GameObject& owned =
        parts.Label("OwnedMark", entry, kTagPlace, "OWNED", 38, kTagSize.x).gameObject();
    owned.GetComponent<engine::UiText>()->SetColor(kQuiet);
    engine::GameObject& active =
        parts.Image("ActiveMark", entry, kTagPlace, kTagSize, "pill", kGo).gameObject();
    parts.Label("Text", active, {0, 0}, "ACTIVE", 38, kTagSize.x * 0.9f).SetColor(kWhite);
    owned.SetActive(false);
    active.SetActive(false);
    item.ownedMark = &owned;
    item.activeMark = &active;
}

// The StoreItem goes on the button's own object because StoreManager::BindTaps looks for the
// UiButton there; on a child object the entry would get no listener. The index must be valid for
// both kEntries and StoreEntryControls, which are read in parallel.
StoreItem& BuildEntry(ScreenParts& parts, engine::GameObject& card, std::size_t index) {
    const StoreKit::Entry& data = StoreKit::kEntries[index];
    engine::UiButton& button = parts.Button(ObjectNames::StoreEntryControls[index], card,
                                            EntryPlace(index), kEntrySize, "");
    engine::GameObject& entry = button.gameObject();
    entry.GetComponent<engine::UiImage>()->SetColor(kTrack);
    std::string sprite = PictureSprite(data.pool);
    parts.Image("Picture", entry, {0, 52}, {170, 170}, sprite.c_str(), kRibbon);
    parts.Label("Name", entry, {0, -62}, data.name, 44, kEntrySize.x * 0.9f);
    auto& item = entry.AddComponent<StoreItem>();
    item.product_id = data.productId;
    item.objectPool = data.pool;
    item.price = data.price;
    BuildPriceTag(parts, entry, item);
    BuildMarks(parts, entry, item);
    return item;
}

// The "+400" text is fixed here, while the amount granted is StoreManager::kAdStars; change both
// together.
void BuildOffer(ScreenParts& parts, engine::GameObject& card, StoreManager& store) {
    engine::UiText& message =
        parts.Label(ObjectNames::StoreMessage, card, {0, -295}, "", 52, kCardSize.x * 0.85f);
    message.SetColor(kRibbon);
    engine::UiButton& add =
        parts.Button(ObjectNames::AddStarControl, card, {0, -405}, {560, 120}, "+400", 60);
    add.gameObject().GetComponent<engine::UiImage>()->SetColor(kAction);
    parts.Image("Star", add.gameObject(), {150, 0}, {70, 70}, "icon_star", kWhite);
    parts.Image("Video", add.gameObject(), {-200, 0}, {80, 80}, "icon_video", kWhite);
    store.txtMessage = &message;
    store.addStar = &add;
}

}  // namespace

StorePanel& StoreKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& store = parts.CoveringPanel("StorePanel", site.canvas);
    engine::GameObject& card = parts.Card(store, "BEAD STORE", kCardCentre, kCardSize);
    // The manager is added before the entries because its products list is filled as they are
    // built, in kEntries order.
    auto& keeper = site.host.AddComponent<StoreManager>();
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        keeper.products.emplace_back(&BuildEntry(parts, card, i));
    BuildOffer(parts, card, keeper);
    auto& panel = site.host.AddComponent<StorePanel>();
    panel.btnCloseStore = &parts.CloseButton(ObjectNames::CloseStoreControl, card, kCardSize);
    panel.storeGameObject = &store;
    return panel;
}

void StoreKit::Install(FeatureSite& site) {
    auto* panel = site.host.GetComponent<StorePanel>();
    auto* keeper = site.host.GetComponent<StoreManager>();
    if (!panel || !keeper) {
        Unwired("StoreKit", "its panel", "BuildScreen was not run on this host");
        return;
    }
    // StorePanel::OnStart subscribes to the level state through this reference, so it must be set
    // before that runs.
    panel->_flow = site.flow;
    keeper->_flow = site.flow;
    keeper->_wallet = site.wallet;
    for (const auto& ref : keeper->products)
        if (StoreItem* item = ref.Get()) item->_flow = site.flow;
}

}  // namespace game
