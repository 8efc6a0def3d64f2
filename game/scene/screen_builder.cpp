#include "game/scene/screen_builder.h"

#include "engine/present/animator.h"
#include "engine/present/canvas_scaler.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_panel.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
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

engine::GameObject& ScreenBuilder::Button(const char* name, engine::GameObject& parent,
                                          glm::vec2 position, glm::vec2 size, const char* text,
                                          void (UiManager::*action)(), int textSize) {
    engine::GameObject& button = Element(scene_, name, parent, position, size);
    button.AddComponent<engine::UiImage>("rounded", kGo);
    button.AddComponent<engine::UiButton>().onClick().AddListener(
        [ui = engine::ComponentRef<UiManager>(&ui_), action] {
            if (UiManager* target = ui.Get()) (target->*action)();
        });
    Label(scene_, "Label", button, {0, 0}, text, textSize).SetColor(engine::Color::White());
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
