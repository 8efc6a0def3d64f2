#include "game/scene/feature_installs.h"

#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "game/economy/chest/flying_chest.h"
#include "game/economy/chest/flying_chest_kit.h"
#include "game/economy/store/store_kit.h"
#include "game/economy/store/store_panel.h"
#include "game/flow/feature_site.h"
#include "game/scene/game_scene.h"
#include "game/services/rate/rate_manager.h"
#include "game/services/rate/rate_us_kit.h"
#include "game/services/rate/rate_us_prompt.h"
#include "game/ui/levels/level_list_kit.h"
#include "game/ui/levels/levels_tab_ui.h"
#include "game/ui/offer/special_offer.h"
#include "game/ui/offer/special_offer_kit.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

// The front-ends still find the prompt's objects through the main screen's handles.
void KeepHandles(RateUsPrompt& prompt, UiManager& ui) {
    prompt.btnRateUs = ui.btnRateUs;
    ui.rateUsPanel = prompt.rateUsPanel;
    ui.btnRateYes = prompt.btnRateYes;
    ui.btnRateNo = prompt.btnRateNo;
}

void KeepHandles(StorePanel& store, UiManager& ui) {
    store.btnStore = ui.btnStore;
    ui.storeGameObject = store.storeGameObject;
    ui.btnCloseStore = store.btnCloseStore;
}

// The chest's stars fly to the main screen's star counter.
void KeepHandles(FlyingChest& chest, UiManager& ui) {
    chest.starCounter = ui.txtStar;
}

void KeepHandles(LevelsTabUI& list, UiManager& ui) {
    // The LEVELS control joins the start screen's bottom row: drawn under the store and lifted
    // with the row by a banner.
    if (engine::GameObject* row = ui.mainButtonsPanel.Get(); row && list.btnLevels.Get())
        list.btnLevels->gameObject().SetParent(row, true);
    ui.levelListPanel = list.levelListPanel;
    ui.btnLevels = list.btnLevels;
    ui.btnCloseLevels = list.btnCloseLevels;
}

void KeepHandles(SpecialOffer& offer, UiManager& ui) {
    ui.specialOfferPanel = offer.panel;
    ui.btnOfferBuy = offer.btnOfferBuy;
    ui.btnCloseOffer = offer.btnCloseOffer;
}

}  // namespace

// In drawing order: a later piece covers an earlier one.
void FeatureInstalls::BuildScreens(ScreenSite& site, UiManager& ui) {
    // The chest flies over the main screen, under every panel.
    KeepHandles(FlyingChestKit::BuildScreen(site), ui);
    KeepHandles(RateUsKit::BuildScreen(site), ui);
    KeepHandles(StoreKit::BuildScreen(site), ui);
    KeepHandles(LevelListKit::BuildScreen(site), ui);
    KeepHandles(SpecialOfferKit::BuildScreen(site), ui);
}

void FeatureInstalls::Install(FeatureSite& site, GameScene& built) {
    built.rateManager_ = &RateUsKit::Install(site);
    StoreKit::Install(site);
    FlyingChestKit::Install(site);
    LevelListKit::Install(site);
    SpecialOfferKit::Install(site);
}

}  // namespace game
