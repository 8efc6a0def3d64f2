#include "game/scene/screen_builder.h"

#include "engine/present/canvas_scaler.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_panel.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

// Canvas units: a 1080 x 1920 portrait screen, origin at the lower left.
constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
const engine::Color kInk{0.22f, 0.18f, 0.3f, 1};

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
    BuildContinueButton(complete);
    ui_.stageComplatePanel = &complete;
    engine::GameObject& fail = Panel("StageFailPanel", canvas);
    BuildNotice(fail, "TRY AGAIN");
    ui_.stageFailPanel = &fail;
    ui_.fortunePanel = &Panel("FortunePanel", canvas);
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

    engine::GameObject& button = Element(scene_, "btnStart", panel, {0, -740}, {520, 170});
    button.AddComponent<engine::UiImage>("rounded", engine::Color{0.3f, 0.74f, 0.45f, 1});
    button.AddComponent<engine::UiButton>().onClick().AddListener(
        [ui = engine::ComponentRef<UiManager>(&ui_)] {
            if (ui) ui->StartBtn();
        });
    Label(scene_, "Label", button, {0, 0}, "PLAY", 72).SetColor(engine::Color::White());
    ui_.startPanel = &panel;
}

void ScreenBuilder::BuildContinueButton(engine::GameObject& stageCompletePanel) {
    engine::GameObject& button =
        Element(scene_, "btnContinue", stageCompletePanel, {0, -740}, {520, 170});
    button.AddComponent<engine::UiImage>("rounded", engine::Color{0.3f, 0.74f, 0.45f, 1});
    button.AddComponent<engine::UiButton>().onClick().AddListener(
        [ui = engine::ComponentRef<UiManager>(&ui_)] {
            if (ui) ui->StartNextStage();
        });
    Label(scene_, "Label", button, {0, 0}, "CONTINUE", 72).SetColor(engine::Color::White());
}

void ScreenBuilder::BuildNotice(engine::GameObject& panel, const char* text) {
    engine::GameObject& card = Element(scene_, "Card", panel, {0, 520}, {760, 200});
    card.AddComponent<engine::UiImage>("rounded", engine::Color{1, 1, 1, 0.92f});
    Label(scene_, "Text", card, {0, 0}, text, 72);
}

}  // namespace game
