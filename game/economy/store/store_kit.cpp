#include "game/economy/store/store_kit.h"

#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "game/economy/store/store_panel.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"

namespace game {

using namespace screen;

StorePanel& StoreKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& store = parts.CoveringPanel("StorePanel", site.canvas);
    engine::GameObject& card = parts.Card(store, "BEAD STORE", kCardCentre, kCardSize);
    parts.Image("StoreIcon", card, {0, 120}, {260, 260}, "icon_bag", kWhite);
    auto& panel = site.host.AddComponent<StorePanel>();
    panel.btnCloseStore = &parts.CloseButton(ObjectNames::CloseStoreControl, card, kCardSize);
    panel.storeGameObject = &store;
    return panel;
}

void StoreKit::Install(FeatureSite& site) {
    if (auto* panel = site.host.GetComponent<StorePanel>())
        panel->_flow = site.flow;
    else
        Unwired("StoreKit", "its panel", "BuildScreen was not run on this host");
}

}  // namespace game
