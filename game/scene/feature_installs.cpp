#include "game/scene/feature_installs.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/ads/mrec/mrec_ad_manager.h"
#include "game/ads/mrec/mrec_kit.h"
#include "game/ads/countdown/countdown_kit.h"
#include "game/ads/ad_manager.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/ads/remote/remote_config_kit.h"
#include "game/economy/chest/flying_chest.h"
#include "game/economy/chest/flying_chest_kit.h"
#include "game/economy/daily/daily_reward_kit.h"
#include "game/economy/daily/daily_reward_ui.h"
#include "game/economy/store/store_kit.h"
#include "game/economy/wheel/fortune_wheel_button.h"
#include "game/economy/wheel/wheel_kit.h"
#include "game/economy/store/store_panel.h"
#include "game/core/dispenser_follower.h"
#include "game/flow/feature_site.h"
#include "game/scene/game_scene.h"
#include "game/services/promo/cross_promo_kit.h"
#include "game/services/rate/rate_manager.h"
#include "game/services/rate/rate_us_kit.h"
#include "game/services/rate/rate_us_prompt.h"
#include "game/services/connection_checker.h"
#include "game/services/connectivity/connectivity_kit.h"
#include "game/services/consent/att_manager.h"
#include "game/services/consent/consent_kit.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/ui/ambiance/ambiance_kit.h"
#include "game/ui/behaviours/ui_behaviours_kit.h"
#include "game/ui/bonus/level_bonus.h"
#include "game/ui/bonus/level_bonus_kit.h"
#include "game/ui/joystick/joystick_kit.h"
#include "game/ui/guides/guides_kit.h"
#include "game/ui/levels/level_list_kit.h"
#include "game/ui/levels/levels_tab_ui.h"
#include "game/ui/levels/my_pictures_entry.h"
#include "engine/scene/scene.h"
#include "game/ui/offer/special_offer.h"
#include "game/ui/offer/special_offer_kit.h"
#include "game/ui/replay/board_replay.h"
#include "game/ui/replay/board_replay_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/symbols/colour_symbols.h"
#include "game/ui/symbols/symbols_kit.h"
#include "game/ui/symbols/pattern_export.h"
#include "game/ui/symbols/pattern_kit.h"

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

// A start-screen control joins the main buttons row: shown, hidden and lifted with it.
void JoinMainButtonsRow(const engine::ComponentRef<engine::UiButton>& control, UiManager& ui) {
    if (engine::GameObject* row = ui.mainButtonsPanel.Get(); row && control.Get())
        control->gameObject().SetParent(row, true);
}

void KeepHandles(LevelsTabUI& list, UiManager& ui) {
    // The LEVELS control is drawn under the store and lifted with the row by a banner.
    JoinMainButtonsRow(list.btnLevels, ui);
    ui.levelListPanel = list.levelListPanel;
    ui.btnLevels = list.btnLevels;
    ui.btnCloseLevels = list.btnCloseLevels;
}

void KeepHandles(SpecialOffer& offer, UiManager& ui) {
    ui.specialOfferPanel = offer.panel;
    ui.btnOfferBuy = offer.btnOfferBuy;
    ui.btnCloseOffer = offer.btnCloseOffer;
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

engine::GameObject* FindChild(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::GameObject* child : root->children()) {
        if (child->name() == name) return child;
        if (engine::GameObject* found = FindChild(child, name)) return found;
    }
    return nullptr;
}

template <class T>
T* ComponentOf(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void BuildUiBehaviours(ScreenSite& site, UiManager& ui, LevelBonus& bonus) {
    UiBehavioursKit::Targets targets;
    targets.shining = {
        ComponentOf<engine::UiButton>(FindChild(ui.startPanel.Get(), ObjectNames::StartControl)),
        bonus.claimBtn.Get(), ui.btnOfferBuy.Get()};
    targets.gift =
        ComponentOf<engine::UiImage>(FindChild(ui.LevelCompletePanel.Get(), "ProgressionGift"));
    targets.coin =
        ComponentOf<engine::UiImage>(FindChild(&bonus.gameObject(), LevelBonusKit::kCoinName));
    targets.startPanel = ui.startPanel.Get();
    const UiBehavioursKit::About about = UiBehavioursKit::BuildScreen(site, targets);
    ui.aboutPanel = about.panel;
    ui.btnAbout = about.open;
    ui.btnPrivacy = about.privacy;
}

// The guides sit on the board's cone and colour buttons; "X" lets the dispenser step on its own.
GuidesKit::Board GuidedBoard(GameScene& built) {
    GuidesKit::Board board;
    board.cone = built.guideCone();
    board.colourButtons = built.colourButtons();
    board.switchOnAutoMove = [stepping = engine::ComponentRef<DispenserFollower>(built.follower())] {
        if (DispenserFollower* follower = stepping.Get()) follower->autoMove = true;
    };
    return board;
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

void KeepHandles(MrecAdManager& mrec, UiManager& ui) {
    ui.mrecPanel = mrec.mrecPanel;
    ui.mrecCloseButton = mrec.mrecCloseButton;
}

// The site of the controls on the level-complete panel's card (the canvas without a card).
ScreenSite OnLevelCompleteCard(ScreenSite& site, UiManager& ui) {
    engine::GameObject* card = FindChild(ui.LevelCompletePanel.Get(), "Card");
    return ScreenSite{site.parts, card ? *card : site.canvas, site.host};
}

// The replay control stands on the level-complete card; the replay takes the panel away.
void BuildBoardReplay(ScreenSite& site, UiManager& ui) {
    ScreenSite onCard = OnLevelCompleteCard(site, ui);
    BoardReplay& replay = BoardReplayKit::BuildScreen(onCard);
    replay.panel = ui.LevelCompletePanel;
    ui.btnReplay = &replay.btnReplay->gameObject();
}

// The pattern control stands on the level-complete card.
PatternExport& BuildPatternControl(ScreenSite& site, UiManager& ui) {
    ScreenSite onCard = OnLevelCompleteCard(site, ui);
    return PatternKit::BuildScreen(onCard);
}

// The symbols toggle stands in the start screen's settings row.
void KeepHandles(ColourSymbols& symbols, UiManager& ui) {
    JoinMainButtonsRow(symbols.btnSymbols, ui);
}

}  // namespace

// In drawing order: a later piece covers an earlier one.
void FeatureInstalls::BuildScreens(ScreenSite& site, UiManager& ui) {
    // The in-game ad countdown stands over the board, under every other piece.
    CountdownKit::BuildScreen(site);
    // The chest flies over the main screen, under every panel.
    KeepHandles(FlyingChestKit::BuildScreen(site), ui);
    KeepHandles(RateUsKit::BuildScreen(site), ui);
    KeepHandles(StoreKit::BuildScreen(site), ui);
    KeepHandles(LevelListKit::BuildScreen(site), ui);
    KeepHandles(SpecialOfferKit::BuildScreen(site), ui);
    LevelBonus& bonus = BuildLevelBonus(site, ui);
    KeepHandles(bonus, ui);
    BuildUiBehaviours(site, ui, bonus);
    AmbianceKit::BuildScreen(site);
    KeepHandles(MrecKit::BuildScreen(site), ui);
    JoystickKit::BuildScreen(site);
    GuidesKit::BuildScreen(site);
    BuildBoardReplay(site, ui);
    KeepHandles(SymbolsKit::BuildScreen(site), ui);
    BuildPatternControl(site, ui);
    // The wheel covers every other piece while it is open.
    KeepHandles(WheelKit::BuildScreen(site), ui);
}

// Over the start screen and under the game's panels, which cover them while they show.
void FeatureInstalls::BuildStartScreenPieces(ScreenSite& site, UiManager& ui) {
    KeepHandles(DailyRewardKit::BuildScreen(site), ui);
    GuidesKit::BuildHint(site);
    CrossPromoKit::BuildScreen(site);
}

void FeatureInstalls::BuildNoNetworkPieces(ScreenSite& site, UiManager& ui) {
    ui.checkConnection = &ConnectivityKit::BuildScreen(site);
}

void FeatureInstalls::Install(FeatureSite& site, GameScene& built) {
    built.connectionChecker_ = &ConnectivityKit::Install(site, built.uiManager()->checkConnection);
    built.attManager_ = &ConsentKit::Install(site);
    built.rateManager_ = &RateUsKit::Install(site);
    StoreKit::Install(site);
    FlyingChestKit::Install(site);
    LevelListKit::Install(site);
    SpecialOfferKit::Install(site);
    LevelBonusKit::Install(site);
    AmbianceKit::Install(site);
    DailyRewardKit::Install(site);
    WheelKit::Install(site);
    MrecKit::Install(site);
    JoystickKit::Install(site);
    CountdownKit::Install(site);
    GuidesKit::Install(site, GuidedBoard(built));
    CrossPromoKit::Install(site);
    BoardReplayKit::Install(site);
    SymbolsKit::Install(site);
    PatternKit::Install(site);
    // The remote readers tune the audio ads on the ad manager's object.
    if (AdManager* ads = built.adManager()) built.abManager_ = &RemoteConfigKit::Install(ads->gameObject());
}

void FeatureInstalls::PictureLevelsBuilt(engine::Scene& scene, int firstPictureLevel) {
    if (auto* pictures = scene.FindObjectOfType<MyPicturesEntry>())
        pictures->firstPictureLevel = firstPictureLevel;
}

}  // namespace game
