#include "game/scene/feature_installs.h"

#include "game/economy/daily/daily_reward_kit.h"
#include "game/economy/daily/daily_reward_ui.h"
#include "game/economy/store/store_kit.h"
#include "game/economy/wheel/fortune_wheel_button.h"
#include "game/economy/wheel/wheel_kit.h"
#include "game/economy/store/store_panel.h"
#include "game/flow/feature_site.h"
#include "game/scene/game_scene.h"
#include "game/services/rate/rate_manager.h"
#include "game/services/rate/rate_us_kit.h"
#include "game/services/rate/rate_us_prompt.h"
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

void KeepHandles(DailyRewardUI& daily, UiManager& ui) {
    ui.dailyRewardPanel = daily.dailyRewardPanel;
    ui.btnDailyReward = daily.btnDailyReward;
    ui.btnGetOne = daily.getOneButton;
    ui.btnGetAll = daily.getAllButton;
    ui.btnCloseDaily = daily.btnCloseDaily;
}

// The flow opens the wheel's panel through the main screen.
void KeepHandles(FortuneWheelButton& wheel, UiManager& ui) {
    ui.fortunePanel = wheel.fortunePanel;
    ui.btnSpinTicket = wheel.btnSpinTicket;
    ui.btnSpinAd = wheel.btnSpinAd;
    ui.txtRemainingSpin = wheel.remainingSpinText;
}

}  // namespace

// In drawing order: a later piece covers an earlier one.
void FeatureInstalls::BuildScreens(ScreenSite& site, UiManager& ui) {
    KeepHandles(RateUsKit::BuildScreen(site), ui);
    KeepHandles(StoreKit::BuildScreen(site), ui);
    // The wheel covers every other piece while it is open.
    KeepHandles(WheelKit::BuildScreen(site), ui);
}

// Over the start screen and under the game's panels, which cover them while they show.
void FeatureInstalls::BuildStartScreenPieces(ScreenSite& site, UiManager& ui) {
    KeepHandles(DailyRewardKit::BuildScreen(site), ui);
}

void FeatureInstalls::Install(FeatureSite& site, GameScene& built) {
    built.rateManager_ = &RateUsKit::Install(site);
    StoreKit::Install(site);
    DailyRewardKit::Install(site);
    WheelKit::Install(site);
}

}  // namespace game
