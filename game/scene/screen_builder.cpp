#include "game/scene/screen_builder.h"

#include <memory>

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
#include "game/shared/sound_clips.h"
#include "game/ui/combo_ui.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

// Canvas units: a 1080 x 1920 portrait screen, origin at the lower left. Children of the canvas
// stand at canvas points; children of a panel or pill at offsets from its centre.
constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
constexpr glm::vec2 kCentre{kWidth / 2, kHeight / 2};
// The top row of pills, the level label, health and the board's progress bar.
constexpr float kPillRowY = kHeight - 80;
constexpr glm::vec2 kPillSize{280, 96};
constexpr float kLevelLabelY = kHeight - 190;
constexpr float kHealthRowY = kHeight - 270;
constexpr float kProgressBarY = kHeight - 350;
constexpr float kBoardControlsY = kHeight - 460;
// The bottom row of round and pill controls.
constexpr float kBottomRowY = 80;
constexpr glm::vec2 kSmallButton{200, 90};
constexpr float kRoundButton = 110;
// The main control of a full-screen panel, below its centre.
constexpr glm::vec2 kMainControlOffset{0, -600};
constexpr glm::vec2 kMainControlSize{520, 170};

const engine::Color kInk{0.22f, 0.18f, 0.3f, 1};
const engine::Color kGo{0.3f, 0.74f, 0.45f, 1};
const engine::Color kWrong{0.9f, 0.2f, 0.2f, 1};
const engine::Color kPill{1, 1, 1, 0.92f};
const engine::Color kStarGold{1.0f, 0.8f, 0.2f, 1};
const engine::Color kTicketBlue{0.45f, 0.75f, 0.98f, 1};
const engine::Color kQuiet{0.55f, 0.52f, 0.6f, 1};
const engine::Color kTrack{0, 0, 0, 0.12f};
const engine::Color kCover{0.97f, 0.95f, 1.0f, 0.97f};
constexpr const char* kAlphaChannel = "alpha";
// The combo display's star icons: at most this many fly for one combo.
constexpr int kComboStarIcons = 10;

engine::GameObject& Element(engine::Scene& scene, const char* name, engine::GameObject& parent,
                            glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition({position, 0});
    object.AddComponent<engine::RectTransform>(size);
    return object;
}

engine::UiImage& Image(engine::Scene& scene, const char* name, engine::GameObject& parent,
                       glm::vec2 position, glm::vec2 size, const char* sprite,
                       engine::Color colour) {
    return Element(scene, name, parent, position, size)
        .AddComponent<engine::UiImage>(sprite, colour);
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
    engine::GameObject& canvas = scene_.CreateObject("Canvas");
    canvas.AddComponent<engine::CanvasScaler>(glm::vec2(kWidth, kHeight), 0.5f);
    AddCompletionSound();
    // Drawn in this order: the HUD under the panels, the small panels on top.
    BuildHud(canvas);
    AddWrongBeadSound();
    BuildComboDisplay(canvas);
    BuildMainButtons(canvas);
    BuildStartPanel(canvas);
    BuildStagePanels(canvas);
    BuildLevelCompletePanel(canvas);
    BuildGameoverPanel(canvas);
    BuildSecondChancePanel(canvas);
    BuildRetryControls();
    BuildStorePanel(canvas);
    BuildFortunePanel(canvas);
    BuildRateUsPanel(canvas);
    BuildNoNetworkPanel(canvas);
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
    ui_.levelText = &Label("levelText", canvas, {kWidth / 2, kLevelLabelY}, "LEVEL 1", 80, kWidth);
    BuildHealth(canvas);
    engine::GameObject& bar =
        Element(scene_, "ProgressSlider", canvas, {kWidth / 2, kProgressBarY}, {800, 36});
    auto& slider = bar.AddComponent<engine::UiSlider>();
    slider.SetWholeNumbers(true);
    ui_.ProgressSlider = &slider;
    BuildBoardControls(canvas);
    BuildErrorFlash(canvas);
}

void ScreenBuilder::BuildCurrencyPills(engine::GameObject& canvas) {
    engine::GameObject& stars =
        Image(scene_, "StarPill", canvas, {170, kPillRowY}, kPillSize, "rounded", kPill)
            .gameObject();
    Image(scene_, "StarIcon", stars, {-95, 0}, {64, 64}, "circle", kStarGold);
    ui_.txtStar = &Label("txtStar", stars, {35, 0}, "0", 56, 190);

    engine::GameObject& tickets =
        Image(scene_, "TicketPill", canvas, {kWidth - 170, kPillRowY}, kPillSize, "rounded", kPill)
            .gameObject();
    Image(scene_, "TicketIcon", tickets, {-95, 0}, {72, 48}, "rounded", kTicketBlue);
    ui_.txtTicket = &Label("txtTicket", tickets, {35, 0}, "0", 56, 190);
}

void ScreenBuilder::BuildHealth(engine::GameObject& canvas) {
    Image(scene_, "HealthIcon", canvas, {kWidth / 2 - 60, kHealthRowY}, {60, 60}, "circle", kWrong);
    ui_.txtHealth = &Label("txtHealth", canvas, {kWidth / 2 + 10, kHealthRowY}, "3", 56, 80);
    ui_.btnAddHealth =
        &RoundButton("btnAddHealth", canvas, {kWidth / 2 + 100, kHealthRowY}, 76, "+", nullptr);
}

void ScreenBuilder::BuildBoardControls(engine::GameObject& canvas) {
    engine::UiButton& back = Button("btnBack", canvas, {150, kBoardControlsY}, {220, 100}, "UNDO",
                                    &UiManager::BackBtn, 44);
    back.gameObject().AddComponent<engine::Animator>().AddState(UiManager::kBackButtonState,
                                                                Pulse(1.25f));
    back.gameObject().SetActive(false);
    ui_.btnBack = &back;

    engine::UiButton& skip =
        Button("btnSkip", canvas, {kWidth - 150, kBoardControlsY}, {220, 100}, "SKIP", 44);
    auto& animator = skip.gameObject().AddComponent<engine::Animator>();
    animator.AddState(UiManager::kShowSkipState, Pulse(1.2f));
    animator.AddState(UiManager::kHideSkipState, SettleScale());
    skip.gameObject().SetActive(false);
    ui_.btnSkip = &skip;

    // Shown from the first level start on.
    ui_.btnStore = &Button("btnStore", canvas, {140, kBottomRowY}, kSmallButton, "SHOP", 44);
    ui_.btnStore->gameObject().SetActive(false);
    ui_.btnRateUs = &Button("btnRateUs", canvas, {370, kBottomRowY}, kSmallButton, "RATE", 44);
    ui_.btnRateUs->gameObject().SetActive(false);
}

void ScreenBuilder::BuildErrorFlash(engine::GameObject& canvas) {
    // A red flash over the board that fades out; clear while at rest.
    engine::GameObject& flash = Element(scene_, "ErrorObject", canvas, kCentre, {kWidth, kHeight});
    auto& image = flash.AddComponent<engine::UiImage>("rect", kWrong.WithAlpha(0));
    // Seen, never touched: presses go through it to the controls and the board.
    image.SetRaycastTarget(false);
    auto& animator = flash.AddComponent<engine::Animator>();
    animator.BindFloat(kAlphaChannel,
                       [image = engine::ComponentRef<engine::UiImage>(&image)](float alpha) {
                           if (image) image->SetColor(image->color().WithAlpha(alpha));
                       });
    engine::AnimationClip fade;
    fade.tracks.push_back(engine::AnimationTrack::FloatTween(kAlphaChannel, 0.45f, 0, 0.6));
    animator.AddState(UiManager::kErrorState, fade);
    ui_.errorObject = &flash;
}

void ScreenBuilder::BuildMainButtons(engine::GameObject& canvas) {
    // A strip along the bottom, shown with the start screen.
    engine::GameObject& strip = Element(scene_, "MainButtonsPanel", canvas,
                                        {kWidth / 2, kBottomRowY}, {kWidth, kRoundButton});
    strip.AddComponent<engine::UiPanel>();
    ui_.btnFortune = &Button("btnFortune", strip, {60, 0}, kSmallButton, "SPIN", 44);
    ui_.btnHaptic = &RoundButton("btnHaptic", strip, {270, 0}, kRoundButton, "BUZZ",
                                 &UiManager::ChangeHapticState, 30);
    ui_.btnSound = &RoundButton("btnSound", strip, {kWidth / 2 - 90, 0}, kRoundButton, "\u266A",
                                &UiManager::ChangeMusicState, 64);
    strip.SetActive(false);
    ui_.mainButtonsPanel = &strip;
}

void ScreenBuilder::BuildStartPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = Panel("StartPanel", canvas);
    Label("Title", panel, {0, 420}, "BEADS", 120, kWidth);
    Button("btnStart", panel, {0, -600}, {520, 170}, "PLAY", &UiManager::StartBtn, 72);
    ui_.startPanel = &panel;
}

void ScreenBuilder::BuildStagePanels(engine::GameObject& canvas) {
    engine::GameObject& complete = Panel("StageComplatePanel", canvas);
    // The background the stage-complete step fades in.
    auto& background = complete.AddComponent<engine::UiImage>("rect", kCover.WithAlpha(0));
    background.SetRaycastTarget(false);
    BuildNotice(complete, "STAGE COMPLETE");
    Button("btnNextStage", complete, {0, -740}, kMainControlSize, "CONTINUE",
           &UiManager::StartNextStage, 72);
    ui_.stageComplatePanel = &complete;
    engine::GameObject& fail = Panel("StageFailPanel", canvas);
    BuildNotice(fail, "TRY AGAIN");
    ui_.stageFailPanel = &fail;
}

void ScreenBuilder::BuildLevelCompletePanel(engine::GameObject& canvas) {
    engine::GameObject& complete = Panel("LevelCompletePanel", canvas);
    BuildNotice(complete, "LEVEL COMPLETE");
    ui_.LevelMatchCompleteText =
        &Label("LevelMatchCompleteText", complete, {0, 300}, "", 64, kWidth);
    engine::UiImage& utu =
        Image(scene_, "imgUtu", complete, {0, 20}, {360, 360}, "utu", engine::Color::White());
    utu.gameObject().SetActive(false);
    ui_.imgUtu = &utu.gameObject();

    Image(scene_, "ProgressionTrack", complete, {0, -260}, {800, 70}, "rounded", kTrack);
    engine::UiImage& fill =
        Image(scene_, "progressionFillImage", complete, {0, -260}, {800, 70}, "rounded", kGo);
    auto material = std::make_shared<engine::Material>("ProgressionFill");
    material->SetFloat(UiManager::kFillRateParameter, 0);
    fill.SetMaterial(std::move(material));
    fill.SetFillAmount(0);
    ui_.progressionFillImage = &fill;
    ui_.progressionPercentageText =
        &Label("progressionPercentageText", complete, {0, -370}, "%0", 60, kWidth);

    engine::UiButton& next = Button("btnNextLevel", complete, kMainControlOffset, kMainControlSize,
                                    "NEXT", &UiManager::NextBtn, 72);
    ui_.btnNextLevel = &next.gameObject();
    ui_.btnClaimColor = &Button("btnClaimColor", complete, {-220, -600}, {400, 170}, "CLAIM", 64);
    ui_.btnLoseColor = &Button("btnLoseColor", complete, {220, -600}, {400, 170}, "NO THANKS", 56);
    ui_.btnLoseColor->gameObject().GetComponent<engine::UiImage>()->SetColor(kQuiet);
    ui_.btnClaimColor->gameObject().SetActive(false);
    ui_.btnLoseColor->gameObject().SetActive(false);
    ui_.LevelCompletePanel = &complete;
}

void ScreenBuilder::BuildGameoverPanel(engine::GameObject& canvas) {
    engine::GameObject& gameover = Panel("GameoverPanel", canvas);
    BuildNotice(gameover, "LEVEL FAILED");
    ui_.LevelMatchGameover = &Label("LevelMatchGameover", gameover, {0, 300}, "", 64, kWidth);
    ui_.GameoverPanel = &gameover;
}

void ScreenBuilder::BuildSecondChancePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = Panel("SecondChancePanel", canvas);
    BuildNotice(panel, "OUT OF HEALTH");
    Button("btnContinue", panel, {0, -200}, kMainControlSize, "CONTINUE",
           &UiManager::ContinueButton);
    ui_.secondChancePanel = &panel;
}

void ScreenBuilder::BuildStorePanel(engine::GameObject& canvas) {
    engine::GameObject& store = CoveringPanel("StorePanel", canvas);
    BuildNotice(store, "BEAD STORE");
    ui_.btnCloseStore =
        &Button("btnCloseStore", store, kMainControlOffset, kMainControlSize, "CLOSE", 72);
    ui_.storeGameObject = &store;
}

void ScreenBuilder::BuildFortunePanel(engine::GameObject& canvas) {
    engine::GameObject& fortune = CoveringPanel("FortunePanel", canvas);
    BuildNotice(fortune, "FORTUNE WHEEL");
    // Until the wheel comes, the panel needs its own way out.
    engine::UiButton& close =
        Button("btnCloseFortune", fortune, kMainControlOffset, kMainControlSize, "CLOSE", 72);
    close.onClick().AddListener([panel = engine::ObjectRef(&fortune)] {
        if (panel) panel->SetActive(false);
    });
    ui_.fortunePanel = &fortune;
}

void ScreenBuilder::BuildRateUsPanel(engine::GameObject& canvas) {
    // A card in the middle: it leaves the start control free.
    engine::GameObject& card =
        Image(scene_, "RateUsPanel", canvas, {kWidth / 2, 1000}, {820, 560}, "rounded", kPill)
            .gameObject();
    card.AddComponent<engine::UiPanel>();
    Label("Question", card, {0, 150}, "ENJOYING BEADS?", 64, 800);
    Label("Ask", card, {0, 50}, "RATE US!", 52, 800);
    ui_.btnRateYes = &Button("btnRateYes", card, {-190, -160}, {340, 130}, "RATE", 56);
    ui_.btnRateNo = &Button("btnRateNo", card, {190, -160}, {340, 130}, "LATER", 56);
    ui_.btnRateNo->gameObject().GetComponent<engine::UiImage>()->SetColor(kQuiet);
    card.SetActive(false);
    ui_.rateUsPanel = &card;
}

void ScreenBuilder::BuildNoNetworkPanel(engine::GameObject& canvas) {
    engine::GameObject& strip = Image(scene_, "NoNetworkPanel", canvas, {kWidth / 2, kHeight - 560},
                                      {1000, 120}, "rounded", kWrong)
                                    .gameObject();
    strip.AddComponent<engine::UiPanel>();
    Label("Text", strip, {0, 0}, "NO INTERNET CONNECTION", 48, 1000)
        .SetColor(engine::Color::White());
    strip.SetActive(false);
    ui_.noNetworkPanel = &strip;
}

void ScreenBuilder::BuildRetryControls() {
    Button("btnRetry", *ui_.GameoverPanel, kMainControlOffset, kMainControlSize, "RETRY",
           &UiManager::RestartBtn, 72);
    Button("btnRestart", *ui_.secondChancePanel, {0, -420}, {520, 140}, "RESTART",
           &UiManager::RestartBtn);
}

void ScreenBuilder::BuildComboDisplay(engine::GameObject& canvas) {
    engine::GameObject& root =
        Element(scene_, "ComboUI", canvas, {kWidth / 2, kBoardControlsY}, {kWidth, 200});
    auto& combo = root.AddComponent<ComboUI>();
    // Down (scale 0) until the first combo.
    engine::GameObject& display =
        Image(scene_, "UIObjects", root, {0, 0}, {320, 120}, "rounded", kStarGold).gameObject();
    display.transform().SetLocalScale(glm::vec3(0));
    combo.UIObjects = &display;
    combo.txtCombo = &Label("txtCombo", display, {0, 0}, "0", 80, 320);
    combo.txtCombo->SetColor(engine::Color::White());

    // The icons rest hidden at the display's centre and are shown only while they fly.
    engine::GameObject& stars = Element(scene_, "starsRoot", root, {0, 0}, {150, 150});
    for (int i = 0; i < kComboStarIcons; ++i)
        Image(scene_, "Star", stars, {0, 0}, {64, 64}, "circle", kStarGold)
            .gameObject()
            .SetActive(false);
    combo.starsRoot = &stars;
    combo.txtStar = ui_.txtStar;
    ui_.comboUI = &combo;
}

engine::UiText& ScreenBuilder::Label(const char* name, engine::GameObject& parent,
                                     glm::vec2 position, const char* text, int fontSize,
                                     float width) {
    engine::GameObject& object = Element(scene_, name, parent, position, {width, fontSize * 1.6f});
    auto& label = object.AddComponent<engine::UiText>(text);
    label.SetFontSize(fontSize);
    label.SetColor(kInk);
    return label;
}

engine::UiButton& ScreenBuilder::Button(const char* name, engine::GameObject& parent,
                                        glm::vec2 position, glm::vec2 size, const char* text,
                                        int textSize) {
    engine::GameObject& button = Element(scene_, name, parent, position, size);
    button.AddComponent<engine::UiImage>("rounded", kGo);
    auto& control = button.AddComponent<engine::UiButton>();
    Label("Label", button, {0, 0}, text, textSize, size.x).SetColor(engine::Color::White());
    return control;
}

engine::UiButton& ScreenBuilder::Button(const char* name, engine::GameObject& parent,
                                        glm::vec2 position, glm::vec2 size, const char* text,
                                        void (UiManager::*action)(), int textSize) {
    engine::UiButton& button = Button(name, parent, position, size, text, textSize);
    button.onClick().AddListener([ui = engine::ComponentRef<UiManager>(&ui_), action] {
        if (UiManager* target = ui.Get()) (target->*action)();
    });
    return button;
}

engine::UiButton& ScreenBuilder::RoundButton(const char* name, engine::GameObject& parent,
                                             glm::vec2 position, float diameter, const char* text,
                                             void (UiManager::*action)(), int textSize) {
    engine::UiButton& button =
        action ? Button(name, parent, position, {diameter, diameter}, text, action, textSize)
               : Button(name, parent, position, {diameter, diameter}, text, textSize);
    button.gameObject().GetComponent<engine::UiImage>()->SetSprite("circle");
    return button;
}

engine::GameObject& ScreenBuilder::Panel(const char* name, engine::GameObject& canvas) {
    engine::GameObject& panel = Element(scene_, name, canvas, kCentre, {kWidth, kHeight});
    panel.AddComponent<engine::UiPanel>();
    panel.SetActive(false);
    return panel;
}

engine::GameObject& ScreenBuilder::CoveringPanel(const char* name, engine::GameObject& canvas) {
    engine::GameObject& panel = Panel(name, canvas);
    panel.AddComponent<engine::UiImage>("rect", kCover);
    return panel;
}

void ScreenBuilder::BuildNotice(engine::GameObject& panel, const char* text) {
    engine::GameObject& card = Element(scene_, "Card", panel, {0, 520}, {760, 200});
    card.AddComponent<engine::UiImage>("rounded", kPill);
    Label("Text", card, {0, 0}, text, 72, 760);
}

}  // namespace game
