#include "game/scene/screen_builder.h"

#include <memory>

#include "engine/present/animator.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/canvas_scaler.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_panel.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
#include "game/ui/combo_ui.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

// Canvas units: a 1080 x 1920 portrait screen, origin at the lower left.
constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
const engine::Color kInk{0.22f, 0.18f, 0.3f, 1};
const engine::Color kGo{0.3f, 0.74f, 0.45f, 1};
const engine::Color kWrong{0.9f, 0.2f, 0.2f, 1};
constexpr const char* kAlphaChannel = "alpha";
const engine::Color kStar{1, 0.8f, 0.15f, 1};
constexpr const char* kCompletionSound = "LevelComplete";
constexpr int kComboStarIcons = 10;

engine::GameObject& Element(engine::Scene& scene, const char* name, engine::GameObject& parent,
                            glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition({position, 0});
    object.AddComponent<engine::RectTransform>(size);
    return object;
}

engine::UiText& Label(engine::Scene& scene, const char* name, engine::GameObject& parent,
                      glm::vec2 position, const char* text, int fontSize) {
    engine::GameObject& object = Element(scene, name, parent, position, {kWidth, fontSize * 1.6f});
    auto& label = object.AddComponent<engine::UiText>(text);
    label.SetFontSize(fontSize);
    label.SetColor(kInk);
    return label;
}

}  // namespace

void ScreenBuilder::Build() {
    engine::GameObject& canvas = scene_.CreateObject("Canvas");
    canvas.AddComponent<engine::CanvasScaler>(glm::vec2(kWidth, kHeight), 0.5f);
    BuildStartPanel(canvas);
    engine::GameObject& complete = Panel("StageComplatePanel", canvas);
    // The background the panel fades in with.
    complete.AddComponent<engine::UiImage>("rect", engine::Color::White());
    BuildNotice(complete, "STAGE COMPLETE");
    Button("btnNextStage", complete, {0, -740}, {520, 170}, "CONTINUE", &UiManager::StartNextStage,
           72);
    ui_.stageComplatePanel = &complete;
    engine::GameObject& fail = Panel("StageFailPanel", canvas);
    BuildNotice(fail, "TRY AGAIN");
    ui_.stageFailPanel = &fail;
    ui_.fortunePanel = &Panel("FortunePanel", canvas);
    BuildHud(canvas);
    BuildResultPanels(canvas);
    BuildSecondChancePanel(canvas);
    BuildLevelEndControls(canvas);
    BuildComboDisplay(canvas);
}

void ScreenBuilder::BuildHud(engine::GameObject& canvas) {
    engine::GameObject& bar =
        Element(scene_, "ProgressSlider", canvas, {kWidth / 2, kHeight - 150}, {760, 36});
    auto& slider = bar.AddComponent<engine::UiSlider>();
    slider.SetWholeNumbers(true);
    ui_.ProgressSlider = &slider;

    engine::GameObject& back =
        Button("btnBack", canvas, {160, kHeight - 260}, {240, 120}, "UNDO", &UiManager::BackBtn);
    engine::AnimationClip nudge;
    engine::AnimationTrack grow = engine::AnimationTrack::Tween(
        engine::TrackProperty::LocalScale, glm::vec3(1), glm::vec3(1.25f), 0.15);
    grow.Then(glm::vec3(1), 0.25);
    nudge.tracks.push_back(grow);
    back.AddComponent<engine::Animator>().AddState(UiManager::kBackButtonState, nudge);
    back.SetActive(false);
    ui_.btnBack = back.GetComponent<engine::UiButton>();

    // A red flash over the board that fades out; clear while at rest.
    engine::GameObject& flash =
        Element(scene_, "ErrorObject", canvas, {kWidth / 2, kHeight / 2}, {kWidth, kHeight});
    auto& image = flash.AddComponent<engine::UiImage>("rect", kWrong.WithAlpha(0));
    // Seen, never touched: presses go through it to the controls and the board.
    image.SetRaycastTarget(false);
    auto& animator = flash.AddComponent<engine::Animator>();
    animator.BindFloat(kAlphaChannel, [image = engine::ComponentRef<engine::UiImage>(&image)](
                                          float alpha) {
        if (image) image->SetColor(image->color().WithAlpha(alpha));
    });
    engine::AnimationClip fade;
    fade.tracks.push_back(engine::AnimationTrack::FloatTween(kAlphaChannel, 0.45f, 0, 0.6));
    animator.AddState(UiManager::kErrorState, fade);
    ui_.errorObject = &flash;
}

void ScreenBuilder::BuildResultPanels(engine::GameObject& canvas) {
    engine::GameObject& complete = Panel("LevelCompletePanel", canvas);
    BuildNotice(complete, "LEVEL COMPLETE");
    ui_.LevelMatchCompleteText = &Label(scene_, "LevelMatchCompleteText", complete, {0, 300}, "",
                                        64);
    ui_.LevelCompletePanel = &complete;

    engine::GameObject& gameover = Panel("GameoverPanel", canvas);
    BuildNotice(gameover, "LEVEL FAILED");
    ui_.LevelMatchGameover = &Label(scene_, "LevelMatchGameover", gameover, {0, 300}, "", 64);
    ui_.GameoverPanel = &gameover;
}

void ScreenBuilder::BuildSecondChancePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = Panel("SecondChancePanel", canvas);
    BuildNotice(panel, "OUT OF HEALTH");
    Button("btnContinue", panel, {0, -200}, {520, 170}, "CONTINUE", &UiManager::ContinueButton);
    ui_.secondChancePanel = &panel;
}

void ScreenBuilder::BuildLevelEndControls(engine::GameObject& canvas) {
    ui_.gameObject().AddComponent<engine::AudioSource>(
        std::make_shared<const engine::AudioClip>(engine::AudioClip{kCompletionSound, 1.5}));

    engine::GameObject& complete = *ui_.LevelCompletePanel;
    ui_.progressionPercentageText =
        &Label(scene_, "progressionPercentageText", complete, {0, 120}, "%0", 72);
    engine::GameObject& next =
        Button("btnNextLevel", complete, {0, -560}, {520, 170}, "NEXT", &UiManager::NextBtn, 72);
    ui_.btnNextLevel = &next;
    ui_.btnClaimColor = Control("btnClaimColor", complete, {0, -560}, {520, 170}, "CLAIM", 72)
                            .GetComponent<engine::UiButton>();
    engine::GameObject& lose =
        Control("btnLoseColor", complete, {0, -760}, {360, 110}, "NO, THANKS");
    ui_.btnLoseColor = lose.GetComponent<engine::UiButton>();
    ui_.btnClaimColor->gameObject().SetActive(false);
    lose.SetActive(false);

    Button("btnRetry", *ui_.GameoverPanel, {0, -560}, {520, 170}, "RETRY", &UiManager::RestartBtn,
           72);
    Button("btnRestart", *ui_.secondChancePanel, {0, -420}, {520, 140}, "RESTART",
           &UiManager::RestartBtn);

    engine::GameObject& skip =
        Control("btnSkip", canvas, {kWidth - 160, kHeight - 260}, {240, 120}, "SKIP");
    skip.AddComponent<engine::Animator>();
    skip.SetActive(false);
    ui_.btnSkip = skip.GetComponent<engine::UiButton>();
    ui_.btnAddHealth =
        Control("btnAddHealth", canvas, {kWidth / 2, kHeight - 260}, {240, 120}, "+5")
            .GetComponent<engine::UiButton>();
}

void ScreenBuilder::BuildComboDisplay(engine::GameObject& canvas) {
    engine::GameObject& root =
        Element(scene_, "ComboUI", canvas, {kWidth / 2, kHeight - 420}, {kWidth, 200});
    auto& combo = root.AddComponent<ComboUI>();
    engine::GameObject& display = Element(scene_, "UIObjects", root, {0, 0}, {320, 160});
    display.AddComponent<engine::UiImage>("rounded", kGo);
    display.transform().SetLocalScale(glm::vec3(0));
    combo.UIObjects = &display;
    combo.txtCombo = &Label(scene_, "txtCombo", display, {0, 0}, "0", 96);
    combo.txtCombo->SetColor(engine::Color::White());

    engine::GameObject& stars = Element(scene_, "starsRoot", root, {0, 0}, {150, 150});
    for (int i = 0; i < kComboStarIcons; ++i) {
        engine::GameObject& star = Element(scene_, "Star", stars, {0, 0}, {64, 64});
        star.AddComponent<engine::UiImage>("star", kStar);
        star.SetActive(false);
    }
    combo.starsRoot = &stars;
    // Where the flying stars land: the star counter's place in the heads-up display.
    combo.txtStar = &Label(scene_, "ComboStarTarget", canvas, {kWidth - 140, kHeight - 80}, "", 56);
    ui_.comboUI = &combo;
}

engine::GameObject& ScreenBuilder::Control(const char* name, engine::GameObject& parent,
                                           glm::vec2 position, glm::vec2 size, const char* text,
                                           int textSize) {
    engine::GameObject& button = Element(scene_, name, parent, position, size);
    button.AddComponent<engine::UiImage>("rounded", kGo);
    button.AddComponent<engine::UiButton>();
    Label(scene_, "Label", button, {0, 0}, text, textSize).SetColor(engine::Color::White());
    return button;
}

engine::GameObject& ScreenBuilder::Button(const char* name, engine::GameObject& parent,
                                          glm::vec2 position, glm::vec2 size, const char* text,
                                          void (UiManager::*action)(), int textSize) {
    engine::GameObject& button = Control(name, parent, position, size, text, textSize);
    button.GetComponent<engine::UiButton>()->onClick().AddListener(
        [ui = engine::ComponentRef<UiManager>(&ui_), action] {
            if (UiManager* target = ui.Get()) (target->*action)();
        });
    return button;
}

engine::GameObject& ScreenBuilder::Panel(const char* name, engine::GameObject& canvas) {
    engine::GameObject& panel =
        Element(scene_, name, canvas, {kWidth / 2, kHeight / 2}, {kWidth, kHeight});
    panel.AddComponent<engine::UiPanel>();
    panel.SetActive(false);
    return panel;
}

void ScreenBuilder::BuildStartPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = Panel("StartPanel", canvas);
    Label(scene_, "Title", panel, {0, 620}, "BEADS", 120);
    ui_.levelText = &Label(scene_, "levelText", panel, {0, 460}, "LEVEL 1", 64);

    Button("btnStart", panel, {0, -740}, {520, 170}, "PLAY", &UiManager::StartBtn, 72);
    ui_.startPanel = &panel;
}

void ScreenBuilder::BuildNotice(engine::GameObject& panel, const char* text) {
    engine::GameObject& card = Element(scene_, "Card", panel, {0, 520}, {760, 200});
    card.AddComponent<engine::UiImage>("rounded", engine::Color{1, 1, 1, 0.92f});
    Label(scene_, "Text", card, {0, 0}, text, 72);
}

}  // namespace game
