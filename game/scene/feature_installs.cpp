#include "game/scene/feature_installs.h"

#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/economy/store/store_kit.h"
#include "game/economy/store/store_panel.h"
#include "game/flow/feature_site.h"
#include "game/scene/game_scene.h"
#include "game/services/rate/rate_manager.h"
#include "game/services/rate/rate_us_kit.h"
#include "game/services/rate/rate_us_prompt.h"
#include "game/shared/screen_parts.h"
#include "game/ui/ambiance/ambiance_kit.h"
#include "game/ui/bonus/level_bonus.h"
#include "game/ui/bonus/level_bonus_kit.h"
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

void KeepHandles(LevelBonus& bonus, UiManager& ui) {
    ui.claimBtn = bonus.claimBtn;
    ui.txtClaimText = bonus.txtClaimText;
    ui.txtStarCount = bonus.txtStarCount;
    if (engine::UiText* counter = ui.txtStar.Get()) bonus.starCounter = &counter->gameObject();
    bonus.startNextStage = [screen = engine::ComponentRef<UiManager>(&ui)] {
        if (UiManager* owner = screen.Get()) owner->StartNextStage();
    };
}

// The level bonus stands on the stage-complete panel.
LevelBonus& BuildLevelBonus(ScreenSite& site, UiManager& ui) {
    engine::GameObject* panel = ui.stageComplatePanel.Get();
    ScreenSite onStagePanel{site.parts, panel ? *panel : site.canvas, site.host};
    return LevelBonusKit::BuildScreen(onStagePanel);
}

}  // namespace

// In drawing order: a later piece covers an earlier one.
void FeatureInstalls::BuildScreens(ScreenSite& site, UiManager& ui) {
    KeepHandles(RateUsKit::BuildScreen(site), ui);
    KeepHandles(StoreKit::BuildScreen(site), ui);
    KeepHandles(BuildLevelBonus(site, ui), ui);
    AmbianceKit::BuildScreen(site);
}

void FeatureInstalls::Install(FeatureSite& site, GameScene& built) {
    built.rateManager_ = &RateUsKit::Install(site);
    StoreKit::Install(site);
    LevelBonusKit::Install(site);
    AmbianceKit::Install(site);
}

}  // namespace game
