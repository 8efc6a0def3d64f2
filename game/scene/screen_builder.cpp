#include "game/scene/screen_builder.h"

#include <memory>
#include <string>

#include "engine/present/animator.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/canvas_scaler.h"
#include "engine/present/material.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_panel.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
#include "game/shared/screen_layout.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/shared/sound_clips.h"
#include "game/flow/feature_site.h"
#include "game/scene/feature_installs.h"
#include "game/scene/screen_centring.h"
#include "game/shared/stored_keys.h"
#include "game/ui/combo_ui.h"
#include "game/ui/finished_picture.h"
#include "game/ui/health_hearts.h"
#include "game/ui/ui_sounds.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

using namespace screen;

constexpr float kMatchHeight = 1;
// The heads-up band across the top fifth: the pills, the level, health and the board's
// progress bar (its percentage is drawn under it), undo and skip at the sides of the level.
constexpr float kPillRowY = kHeight - 80;
constexpr glm::vec2 kPillSize{300, 96};
constexpr float kPillInset = 175;
constexpr float kLevelLabelY = kHeight - 184;
constexpr float kHealthRowY = kHeight - 262;
constexpr float kProgressBarY = kHeight - 332;
// The hearts of the health row, their spacing, and the extra-health control after the last.
constexpr float kHeartSide = 70;
constexpr float kHeartPitch = 76;
constexpr float kHeartToButton = 82;
constexpr float kHealthRowWidth = 560;
constexpr glm::vec2 kProgressBarSize{800, 34};
constexpr float kBoardControlsY = kHeight - 215;
constexpr float kBoardControl = 116;
constexpr float kBoardControlInset = 92;
// The bottom row of round controls, its centres at 0.945 of the height from the top.
constexpr float kBottomRowY = kHeight * (1 - 0.945f);
constexpr float kRoundButton = 124;
constexpr float kBottomRowStep = 150;
// The colour buttons' row, from the top at 0.852 of the height: the start control stands there.
constexpr float kButtonsRowY = kHeight * (1 - 0.852f);
// The start screen's wash, from under the heads-up band to above the bottom row.
constexpr float kWashTop = kHeight * (1 - 0.215f);
constexpr float kWashBottom = kHeight * (1 - 0.9f);
constexpr float kWashCentreY = (kWashTop + kWashBottom) / 2;
constexpr float kWashHeight = kWashTop - kWashBottom;
// A panel's main control, as an offset from the screen's centre.
constexpr float kCardControlY = -330;
constexpr glm::vec2 kMainControlSize{520, 160};
constexpr glm::vec2 kPairControlSize{380, 150};
constexpr float kPairControlX = 205;

constexpr const char* kAlphaChannel = "alpha";
// The wrong-bead glow along the screen's edges, at its brightest.
constexpr float kErrorGlowAlpha = 0.8f;
// The combo display's star icons: at most this many fly for one combo.
constexpr int kComboStarIcons = 10;

// A height given as a share of the screen from its top, in canvas units from the bottom.
constexpr float FromTop(float share) {
    return kHeight * ScreenLayout::FromBottom(share);
}

void Resize(engine::Component& element, glm::vec2 size) {
    if (auto* rect = element.GetComponent<engine::RectTransform>()) rect->SetSize(size);
}

// A pulse of the object's scale, as the skip and undo nudges play it.
engine::AnimationClip Pulse(float peak) {
    engine::AnimationClip clip;
    engine::AnimationTrack grow = engine::AnimationTrack::Tween(
        engine::TrackProperty::LocalScale, glm::vec3(1), glm::vec3(peak), 0.15);
    grow.Then(glm::vec3(1), 0.25);
    clip.tracks.push_back(grow);
    return clip;
}

engine::AnimationClip SettleScale() {
    engine::AnimationClip clip;
    clip.tracks.push_back(engine::AnimationTrack::Tween(engine::TrackProperty::LocalScale,
                                                        glm::vec3(1), glm::vec3(1), 0.1));
    return clip;
}

}  // namespace

void ScreenBuilder::Build() {
    engine::GameObject& root = scene_.CreateObject("Canvas");
    // Scaled so the whole design fits the window: by the window's height, so the layout's bands
    // keep their fractions of it, unless the window is narrower than the design, where its width
    // decides. The whole layout hangs from one object kept centred in the window.
    auto& scaler =
        root.AddComponent<engine::CanvasScaler>(glm::vec2(kWidth, kHeight), kMatchHeight);
    scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    engine::GameObject& canvas = scene_.CreateObject("Screen", &root);
    canvas.AddComponent<ScreenCentring>(glm::vec2(kWidth, kHeight));
    AddCompletionSound();
    // Drawn in this order: the HUD under the panels, the small panels on top.
    BuildHud(canvas);
    BuildIronHint(canvas);
    AddWrongBeadSound();
    BuildComboDisplay(canvas);
    BuildMainButtons(canvas);
    BuildStartPanel(canvas);
    ScreenSite startScreen{*this, canvas, canvas};
    FeatureInstalls::BuildStartScreenPieces(startScreen, ui_);
    BuildStagePanels(canvas);
    BuildLevelCompletePanel(canvas);
    BuildGameoverPanel(canvas);
    BuildSecondChancePanel(canvas);
    BuildRetryControls();
    // The store and the wheel cover the feature kits' pieces (the rate-us prompt) while they
    // are open.
    featureHost_ = &canvas;
    ScreenSite kits{*this, canvas, canvas};
    FeatureInstalls::BuildScreens(kits, ui_);
    BuildNoNetworkPanel(canvas);
    AddScreenSounds(root);
}

void ScreenBuilder::AddScreenSounds(engine::GameObject& root) {
    engine::GameObject& object = scene_.CreateObject("UiSounds", &root);
    auto& sounds = object.AddComponent<UiSounds>();
    sounds.tapSound = &scene_.CreateObject("TapSound", &object)
                           .AddComponent<engine::AudioSource>(SoundClips::kButtonTap.Make());
    sounds.panelSound = &scene_.CreateObject("PanelSound", &object)
                             .AddComponent<engine::AudioSource>(SoundClips::kPanelShown.Make());
    // The panels that come up over the screen; the start screen is the screen itself.
    for (const engine::ObjectRef* panel :
         {&ui_.stageComplatePanel, &ui_.stageFailPanel, &ui_.LevelCompletePanel,
          &ui_.GameoverPanel, &ui_.secondChancePanel, &ui_.storeGameObject, &ui_.fortunePanel,
          &ui_.rateUsPanel, &ui_.noNetworkPanel, &ui_.dailyRewardPanel})
        if (*panel) sounds.panels.push_back(*panel);
}

void ScreenBuilder::AddCompletionSound() {
    ui_.stagePassedClip = SoundClips::kStagePassed.Make();
    ui_.levelPassedClip = SoundClips::kLevelPassed.Make();
    ui_.gameObject().AddComponent<engine::AudioSource>(ui_.levelPassedClip);
}

void ScreenBuilder::AddWrongBeadSound() {
    if (engine::GameObject* flash = ui_.errorObject.Get())
        flash->AddComponent<engine::AudioSource>(SoundClips::kWrongBead.Make());
}

void ScreenBuilder::BuildHud(engine::GameObject& canvas) {
    BuildCurrencyPills(canvas);
    ui_.levelText = &Label("levelText", canvas, {kWidth / 2, kLevelLabelY}, "LEVEL 1", 84, 560);
    BuildHealth(canvas);
    engine::GameObject& bar =
        Element("ProgressSlider", canvas, {kWidth / 2, kProgressBarY}, kProgressBarSize);
    auto& slider = bar.AddComponent<engine::UiSlider>();
    slider.SetWholeNumbers(true);
    ui_.ProgressSlider = &slider;
    BuildBoardControls(canvas);
    BuildErrorFlash(canvas);
}

void ScreenBuilder::BuildIronHint(engine::GameObject& canvas) {
    // Where the colour buttons stand in the bead stage, which the ironing stage hides.
    engine::GameObject& hint =
        Image("txtIronHint", canvas, {kWidth / 2, kButtonsRowY}, {820, 104}, "pill", kPill)
            .gameObject();
    hint.GetComponent<engine::UiImage>()->SetRaycastTarget(false);
    auto& text = hint.AddComponent<engine::UiText>(UiManager::kIronHintText);
    text.SetFontSize(48);
    text.SetColor(kInk);
    hint.SetActive(false);
    ui_.txtIronHint = &text;
}

void ScreenBuilder::BuildCurrencyPills(engine::GameObject& canvas) {
    engine::GameObject& stars =
        Image("StarPill", canvas, {kPillInset, kPillRowY}, kPillSize, "pill", kPill)
            .gameObject();
    Image("StarIcon", stars, {-100, 0}, {76, 76}, "icon_star", kWhite);
    ui_.txtStar = &Label("txtStar", stars, {30, 0}, "0", 56, 180);

    engine::GameObject& tickets = Image("TicketPill", canvas,
                                        {kWidth - kPillInset, kPillRowY}, kPillSize, "pill", kPill)
                                      .gameObject();
    Image("TicketIcon", tickets, {-100, 0}, {80, 80}, "icon_ticket", kWhite);
    ui_.txtTicket = &Label("txtTicket", tickets, {30, 0}, "0", 56, 180);
}

void ScreenBuilder::BuildHealth(engine::GameObject& canvas) {
    // A row of hearts, or above five one heart with the count in it, the control for more after
    // them; the row lays itself out as health changes.
    engine::GameObject& row =
        Element("Health", canvas, {kWidth / 2, kHealthRowY}, {kHealthRowWidth, 96});
    auto& hearts = row.AddComponent<HealthHearts>();
    healthHearts_ = &hearts;
    hearts.heartPitch = kHeartPitch;
    hearts.buttonGap = kHeartToButton;
    for (int k = 0; k < HealthHearts::kMostHearts; ++k) {
        const std::string name = "Heart" + std::to_string(k + 1);
        hearts.hearts.push_back(&Image(name.c_str(), row, {0, 0}, {kHeartSide, kHeartSide},
                                       HealthHearts::kFullHeart, kWhite));
    }
    engine::GameObject& heart =
        Image("HealthIcon", row, {0, 0}, {96, 96}, "icon_heart", kWhite).gameObject();
    ui_.txtHealth = &Label("txtHealth", heart, {0, 4}, "3", 44, 64);
    ui_.txtHealth->SetColor(kWhite);
    hearts.countedHeart = &heart;
    ui_.btnAddHealth =
        &RoundButton("btnAddHealth", row, {0, 0}, 66, "icon_plus", kGo, nullptr);
    hearts.addButton = &ui_.btnAddHealth->gameObject();
    hearts.Show(StoredKeys::kHealth.fallback);
}

void ScreenBuilder::BuildBoardControls(engine::GameObject& canvas) {
    engine::UiButton& back = RoundButton("btnBack", canvas, {kBoardControlInset, kBoardControlsY},
                                         kBoardControl, "icon_undo", kWhite, &UiManager::BackBtn);
    AdBadge(back.gameObject(), kBoardControl);
    back.gameObject().AddComponent<engine::Animator>().AddState(UiManager::kBackButtonState,
                                                                Pulse(1.25f));
    back.gameObject().SetActive(false);
    ui_.btnBack = &back;

    engine::UiButton& skip =
        RoundButton("btnSkip", canvas, {kWidth - kBoardControlInset, kBoardControlsY},
                    kBoardControl, "icon_skip", kWhite, nullptr);
    AdBadge(skip.gameObject(), kBoardControl);
    auto& animator = skip.gameObject().AddComponent<engine::Animator>();
    animator.AddState(UiManager::kShowSkipState, Pulse(1.2f));
    animator.AddState(UiManager::kHideSkipState, SettleScale());
    skip.gameObject().SetActive(false);
    ui_.btnSkip = &skip;

    // Shown from the first level start on: the left end of the bottom row.
    ui_.btnStore = &RoundButton("btnStore", canvas, {100, kBottomRowY}, kRoundButton, "icon_bag",
                                kWhite, nullptr);
    ui_.btnStore->gameObject().SetActive(false);
    ui_.btnRateUs = &RoundButton("btnRateUs", canvas, {100 + kBottomRowStep, kBottomRowY},
                                 kRoundButton, "icon_rate", kWhite, nullptr);
    ui_.btnRateUs->gameObject().SetActive(false);
}

void ScreenBuilder::BuildErrorFlash(engine::GameObject& canvas) {
    // A red glow along the screen's edges that fades out; clear while at rest.
    engine::GameObject& flash = Element("ErrorObject", canvas, kCentre, {kWidth, kHeight});
    auto& image = flash.AddComponent<engine::UiImage>("vignette", kWrong.WithAlpha(0));
    // Seen, never touched: presses go through it to the controls and the board.
    image.SetRaycastTarget(false);
    auto& animator = flash.AddComponent<engine::Animator>();
    animator.BindFloat(kAlphaChannel,
                       [image = engine::ComponentRef<engine::UiImage>(&image)](float alpha) {
                           if (image) image->SetColor(image->color().WithAlpha(alpha));
                       });
    engine::AnimationClip fade;
    fade.tracks.push_back(
        engine::AnimationTrack::FloatTween(kAlphaChannel, kErrorGlowAlpha, 0, 0.6));
    animator.AddState(UiManager::kErrorState, fade);
    ui_.errorObject = &flash;
}

void ScreenBuilder::BuildMainButtons(engine::GameObject& canvas) {
    // The right end of the bottom row, shown with the start screen.
    engine::GameObject& strip = Element("MainButtonsPanel", canvas,
                                        {kWidth / 2, kBottomRowY}, {kWidth, kRoundButton});
    strip.AddComponent<engine::UiPanel>();
    const float right = kWidth / 2 - 100;
    ui_.btnFortune = &RoundButton("btnFortune", strip, {right - 2 * kBottomRowStep, 0},
                                  kRoundButton, "icon_wheel", kWhite, nullptr);
    ui_.btnHaptic = &RoundButton("btnHaptic", strip, {right - kBottomRowStep, 0}, kRoundButton,
                                 ui_.hapticOnImage.c_str(), kWhite, &UiManager::ChangeHapticState);
    ui_.btnSound = &RoundButton("btnSound", strip, {right, 0}, kRoundButton,
                                ui_.soundOnImage.c_str(), kWhite, &UiManager::ChangeMusicState);
    strip.SetActive(false);
    ui_.mainButtonsPanel = &strip;
}

void ScreenBuilder::BuildStartPanel(engine::GameObject& canvas) {
    // A light wash over the board, which stays in view behind the title and the start control.
    engine::GameObject& panel = Panel("StartPanel", canvas);
    // Over the board only: the heads-up band and the bottom row stay crisp.
    engine::GameObject& wash = Element("Wash", panel, {0, kWashCentreY - kCentre.y},
                                       {kWidth, kWashHeight});
    Backdrop(wash, "wash", kWhite);
    // Under the board, which the start screen frames smaller to leave them room.
    engine::UiText& title = Label("Title", panel,
                                  {0, FromTop(ScreenLayout::kStartTitleCentre) - kCentre.y},
                                  "BEADS", 150, 900);
    title.SetColor(kRibbon);
    // As tall as their lines, so they keep clear of the board and the start control.
    Resize(title, {900, 180});
    Resize(Label("Hint", panel, {0, FromTop(ScreenLayout::kStartHintCentre) - kCentre.y},
                 "LAY THE BEADS, IRON THE PICTURE", 40, 860),
           {860, 56});
    Button(ObjectNames::StartControl, panel, {0, kButtonsRowY - kCentre.y}, {560, 170}, "PLAY",
           &UiManager::StartBtn, 80);
    ui_.startPanel = &panel;
}

void ScreenBuilder::BuildStagePanels(engine::GameObject& canvas) {
    engine::GameObject& complete = Panel("StageComplatePanel", canvas);
    // The backdrop the stage-complete step fades in; everything on it fades with it.
    Backdrop(complete, "scrim", kWhite.WithAlpha(0));
    engine::GameObject& card = Card(complete, "STAGE COMPLETE", {0, 80}, {860, 640});
    Image("Check", card, {0, 60}, {200, 200}, "icon_check", kWhite);
    Button(ObjectNames::NextStageControl, card, {0, -200}, kMainControlSize, "CONTINUE",
           &UiManager::StartNextStage, 64);
    ui_.stageComplatePanel = &complete;

    engine::GameObject& fail = Panel("StageFailPanel", canvas);
    Backdrop(fail, "scrim", kWhite);
    engine::GameObject& failCard = Card(fail, "TRY AGAIN", {0, 80}, {860, 460});
    Image("Cross", failCard, {0, -20}, {180, 180}, "icon_close", kWrong);
    ui_.stageFailPanel = &fail;
}

void ScreenBuilder::BuildLevelCompletePanel(engine::GameObject& canvas) {
    engine::GameObject& complete = Panel("LevelCompletePanel", canvas);
    Backdrop(complete, "scrim", kWhite);
    engine::GameObject& card = Card(complete, "LEVEL COMPLETE", kCardCentre, kCardSize);
    ui_.LevelMatchCompleteText = &Label("LevelMatchCompleteText", card, {0, 220}, "", 76, 560);
    Image("MatchStar", card, {-330, 220}, {100, 100}, "icon_star", kWhite);
    Image("MatchStar", card, {330, 220}, {100, 100}, "icon_star", kWhite);
    // The finished board, small, between the title and the match; the first level's picture
    // beside it.
    engine::GameObject& picture =
        Image("FinishedPicture", card, {0, 350}, {170, 170}, "picture", kWhite)
            .gameObject();
    ui_.finishedPicture = &picture.AddComponent<FinishedPicture>();
    engine::UiImage& utu =
        Image("imgUtu", card, {300, 350}, {130, 130}, "utu", kWhite);
    utu.gameObject().SetActive(false);
    ui_.imgUtu = &utu.gameObject();

    Image("ProgressionTrack", card, {0, -60}, {760, 72}, "track", kTrack);
    engine::UiImage& fill =
        Image("progressionFillImage", card, {0, -60}, {760, 72}, "bar_fill", kGo);
    auto material = std::make_shared<engine::Material>("ProgressionFill");
    material->SetFloat(UiManager::kFillRateParameter, 0);
    fill.SetMaterial(std::move(material));
    fill.SetFillAmount(0);
    ui_.progressionFillImage = &fill;
    ui_.progressionPercentageText =
        &Label("progressionPercentageText", card, {0, -150}, "%0", 56, 760);
    // What a full fill gives: the next colour, at the bar's end.
    Image("ProgressionGift", card, {380, -50}, {130, 130}, "icon_gift", kWhite);
    Label("ProgressionHint", card, {0, 40}, "FILL THE BAR FOR A NEW COLOUR", 36, 760)
        .SetColor(kQuiet);

    engine::UiButton& next = Button(ObjectNames::NextLevelControl, card, {0, kCardControlY}, kMainControlSize,
                                    "NEXT", &UiManager::NextBtn, 72);
    ui_.btnNextLevel = &next.gameObject();
    ui_.btnClaimColor = &Button("btnClaimColor", card, {-kPairControlX, kCardControlY},
                                kPairControlSize, "CLAIM", 60);
    AdIcon(ui_.btnClaimColor->gameObject(), kPairControlSize);
    ui_.btnLoseColor = &Button(ObjectNames::LoseColourControl, card, {kPairControlX, kCardControlY},
                               kPairControlSize, "NO THANKS", 52);
    ui_.btnLoseColor->gameObject().GetComponent<engine::UiImage>()->SetColor(kQuiet);
    ui_.btnClaimColor->gameObject().SetActive(false);
    ui_.btnLoseColor->gameObject().SetActive(false);
    ui_.LevelCompletePanel = &complete;
}

void ScreenBuilder::BuildGameoverPanel(engine::GameObject& canvas) {
    engine::GameObject& gameover = Panel("GameoverPanel", canvas);
    Backdrop(gameover, "scrim", kWhite);
    engine::GameObject& card = Card(gameover, "LEVEL FAILED", kCardCentre, {860, 820});
    Image("BrokenHeart", card, {0, 120}, {220, 220}, "icon_heart", kQuiet);
    ui_.LevelMatchGameover = &Label("LevelMatchGameover", card, {0, -60}, "", 60, 760);
    ui_.GameoverPanel = &gameover;
}

void ScreenBuilder::BuildSecondChancePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = Panel("SecondChancePanel", canvas);
    Backdrop(panel, "scrim", kWhite);
    engine::GameObject& card = Card(panel, "OUT OF HEALTH", kCardCentre, {860, 900});
    Image("Heart", card, {0, 200}, {220, 220}, "icon_heart", kWhite);
    Label("Offer", card, {0, 20}, "WATCH AN AD TO KEEP GOING", 44, 760);
    engine::UiButton& go = Button(ObjectNames::ContinueControl, card, {0, -140}, kMainControlSize, "CONTINUE",
                                  &UiManager::ContinueButton, 60);
    go.gameObject().GetComponent<engine::UiImage>()->SetColor(kAction);
    AdIcon(go.gameObject(), kMainControlSize);
    ui_.secondChancePanel = &panel;
}

void ScreenBuilder::BuildNoNetworkPanel(engine::GameObject& canvas) {
    // A strip just under the heads-up band; its retry control stands at the right end.
    engine::GameObject& strip = Image("NoNetworkPanel", canvas, {kWidth / 2, kHeight - 490},
                                      {960, 116}, "pill", kWrong)
                                    .gameObject();
    strip.AddComponent<engine::UiPanel>();
    Image("Icon", strip, {-410, 0}, {64, 64}, "icon_no_signal", kWhite);
    Label("Text", strip, {-95, 0}, "NO INTERNET CONNECTION", 40, 540).SetColor(kWhite);
    ScreenSite onStrip{*this, strip, canvas};
    FeatureInstalls::BuildNoNetworkPieces(onStrip, ui_);
    strip.SetActive(false);
    ui_.noNetworkPanel = &strip;
}

void ScreenBuilder::BuildRetryControls() {
    engine::GameObject& gameoverCard = *ui_.GameoverPanel->children().back();
    Button("btnRetry", gameoverCard, {0, -250}, kMainControlSize, "RETRY", &UiManager::RestartBtn,
           72);
    engine::GameObject& secondChanceCard = *ui_.secondChancePanel->children().back();
    engine::UiButton& restart = Button("btnRestart", secondChanceCard, {0, -330}, {440, 120},
                                       "NO THANKS", &UiManager::RestartBtn, 48);
    restart.gameObject().GetComponent<engine::UiImage>()->SetColor(kQuiet);
}

void ScreenBuilder::BuildComboDisplay(engine::GameObject& canvas) {
    // On the health row, right of the hearts: the stars fly up to the star pill from there.
    engine::GameObject& root =
        Element("ComboUI", canvas, {790, kHealthRowY}, {240, 110});
    auto& combo = root.AddComponent<ComboUI>();
    // Down (scale 0) until the first combo.
    engine::GameObject& display =
        Image("UIObjects", root, {0, 0}, {210, 92}, "ribbon", kStarGold).gameObject();
    display.transform().SetLocalScale(glm::vec3(0));
    combo.UIObjects = &display;
    Image("ComboStar", display, {-70, 2}, {64, 64}, "icon_star", kWhite);
    combo.txtCombo = &Label("txtCombo", display, {24, 4}, "0", 60, 130);
    combo.txtCombo->SetColor(kWhite);

    // The icons rest hidden at the display's centre and are shown only while they fly.
    engine::GameObject& stars = Element("starsRoot", root, {0, 0}, {150, 150});
    for (int i = 0; i < kComboStarIcons; ++i)
        Image("Star", stars, {0, 0}, {60, 60}, "icon_star", kWhite)
            .gameObject()
            .SetActive(false);
    combo.starsRoot = &stars;
    combo.txtStar = ui_.txtStar;
    ui_.comboUI = &combo;
}

engine::UiButton& ScreenBuilder::Button(const char* name, engine::GameObject& parent,
                                        glm::vec2 position, glm::vec2 size, const char* text,
                                        void (UiManager::*action)(), int textSize) {
    engine::UiButton& button = Button(name, parent, position, size, text, textSize);
    Wire(button, action);
    return button;
}

engine::UiButton& ScreenBuilder::RoundButton(const char* name, engine::GameObject& parent,
                                             glm::vec2 position, float diameter,
                                             const char* icon, engine::Color face,
                                             void (UiManager::*action)()) {
    engine::UiButton& button = ScreenParts::RoundButton(name, parent, position, diameter, icon, face);
    if (action) Wire(button, action);
    return button;
}

void ScreenBuilder::Wire(engine::UiButton& button, void (UiManager::*action)()) {
    button.onClick().AddListener([ui = engine::ComponentRef<UiManager>(&ui_), action] {
        if (UiManager* target = ui.Get()) (target->*action)();
    });
}

void ScreenBuilder::AdBadge(engine::GameObject& button, float diameter) {
    // The small mark of a control that plays a rewarded ad first.
    glm::vec2 corner{diameter * 0.36f, -diameter * 0.34f};
    engine::GameObject& badge =
        Image("AdBadge", button, corner, {48, 48}, "circle", kAction).gameObject();
    Image("Icon", badge, {0, 0}, {30, 30}, "icon_video", kWhite);
}

void ScreenBuilder::AdIcon(engine::GameObject& button, glm::vec2 size) {
    Image("AdIcon", button, {-size.x / 2 + 52, 0}, {56, 56}, "icon_video", kWhite);
    if (engine::GameObject* label = button.children().front())
        label->transform().SetLocalPosition({30, 0, 0});
}

}  // namespace game
