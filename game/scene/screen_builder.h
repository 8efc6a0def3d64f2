#pragma once
// Builds the screen's canvas (1080 x 1920 portrait design units, origin at the lower left) and
// every panel, label and button of the UiManager in its place and size: the heads-up display
// (stars and tickets in pills at the top corners, the level, health, the board's progress bar,
// undo and skip, the store and rate controls), the main-menu buttons (wheel, haptic, sound),
// the start screen, the stage notices, the level-complete panel with its progress fill and its
// claim, lose and next controls, the game-over and second-chance panels, and the store,
// fortune, rate-us and no-network panels; with the completion sound and the animation states
// the controller plays; then the retry controls and the combo display. Images name the look the
// window draws them with ("card", "pill", "ribbon", "scrim", "icon_star", ...).

#include <glm/vec2.hpp>

#include "engine/present/color.h"
#include "game/shared/screen_parts.h"

namespace engine {
class GameObject;
class Scene;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class HealthHearts;
class UiManager;

class ScreenBuilder : private ScreenParts {
public:
    ScreenBuilder(engine::Scene& scene, UiManager& uiManager)
        : ScreenParts(scene), scene_(scene), ui_(uiManager) {}
    void Build();
    // The health row built, for the scene builder to wire to the flow.
    HealthHearts* healthHearts() const { return healthHearts_; }
    // The object the feature kits' controllers live on (the screen).
    engine::GameObject* featureHost() const { return featureHost_; }

private:
    using ScreenParts::Button;
    using ScreenParts::RoundButton;
    void BuildHud(engine::GameObject& canvas);
    // The ironing stage's hint, over the colour buttons' row.
    void BuildIronHint(engine::GameObject& canvas);
    void BuildCurrencyPills(engine::GameObject& canvas);
    void BuildHealth(engine::GameObject& canvas);
    void BuildBoardControls(engine::GameObject& canvas);
    void BuildErrorFlash(engine::GameObject& canvas);
    void BuildMainButtons(engine::GameObject& canvas);
    void BuildStartPanel(engine::GameObject& canvas);
    void BuildStagePanels(engine::GameObject& canvas);
    void BuildLevelCompletePanel(engine::GameObject& canvas);
    void BuildGameoverPanel(engine::GameObject& canvas);
    void BuildSecondChancePanel(engine::GameObject& canvas);
    // The retry controls of the game-over and second-chance panels.
    void BuildRetryControls();
    // The combo display between the board controls, its stars flying to the star counter.
    void BuildComboDisplay(engine::GameObject& canvas);
    void BuildNoNetworkPanel(engine::GameObject& canvas);
    void AddCompletionSound();
    void AddWrongBeadSound();
    // A tap for every button, a pop for every panel that comes up.
    void AddScreenSounds(engine::GameObject& root);
    // A button wired here to an operation of the UiManager.
    engine::UiButton& Button(const char* name, engine::GameObject& parent, glm::vec2 position,
                             glm::vec2 size, const char* text, void (UiManager::*action)(),
                             int textSize = 56);
    // A round control whose image is its icon; wired here when an action is given.
    engine::UiButton& RoundButton(const char* name, engine::GameObject& parent, glm::vec2 position,
                                  float diameter, const char* icon, engine::Color face,
                                  void (UiManager::*action)());
    void Wire(engine::UiButton& button, void (UiManager::*action)());
    // The mark of a control that plays a rewarded ad, at a round button's corner.
    void AdBadge(engine::GameObject& button, float diameter);
    // The same mark at the left end of a wide button, its label moved aside.
    void AdIcon(engine::GameObject& button, glm::vec2 size);

    engine::Scene& scene_;
    UiManager& ui_;
    HealthHearts* healthHearts_ = nullptr;
    engine::GameObject* featureHost_ = nullptr;
};

}  // namespace game
