#pragma once
// Builds the screen's canvas and the panels the level flow opens: the start screen (title,
// level label and the start control), the heads-up display of the board (the progress bar, the
// undo control and the wrong-bead flash), the stage-complete and stage-fail notices, the
// level-complete and game-over panels with their match texts, the second-chance offer with its
// continue control, and the fortune panel, all wired to the UiManager; then the level-end
// flows' controls (next level, claim and lose, retry, skip, extra health, the completion sound)
// and the combo display with its flying stars.

#include <glm/vec2.hpp>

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
    void BuildHud(engine::GameObject& canvas);
    void BuildResultPanels(engine::GameObject& canvas);
    void BuildSecondChancePanel(engine::GameObject& canvas);
    void BuildLevelEndControls(engine::GameObject& canvas);
    void BuildComboDisplay(engine::GameObject& canvas);
    engine::GameObject& Button(const char* name, engine::GameObject& parent, glm::vec2 position,
                               glm::vec2 size, const char* text, void (UiManager::*action)(),
                               int textSize = 56);
    // A button whose clicks the UiManager wires itself.
    engine::GameObject& Control(const char* name, engine::GameObject& parent, glm::vec2 position,
                                glm::vec2 size, const char* text, int textSize = 56);

    engine::Scene& scene_;
    UiManager& ui_;
};

}  // namespace game
