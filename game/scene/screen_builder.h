#pragma once
// Builds the screen's canvas and the panels the level flow opens: the start screen (title,
// level label and the start control), the stage-complete notice with its continue control, the
// stage-fail notice and the fortune panel, all wired to the UiManager.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class UiManager;

class ScreenBuilder {
public:
    ScreenBuilder(engine::Scene& scene, UiManager& uiManager) : scene_(scene), ui_(uiManager) {}
    void Build();

private:
    engine::GameObject& Panel(const char* name, engine::GameObject& canvas);
    void BuildStartPanel(engine::GameObject& canvas);
    void BuildNotice(engine::GameObject& panel, const char* text);
    // The stage-complete panel's way on to the ironing stage.
    void BuildContinueButton(engine::GameObject& stageCompletePanel);

    engine::Scene& scene_;
    UiManager& ui_;
};

}  // namespace game
