/*
 * Resolves the stored references into plain pointers and projects world points to the screen, with
 * fixed answers when something is gone.
 */
#include "game/scene/game_scene.h"

#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "game/core/level.h"

namespace game {

// Destroyed buttons stay in the list as null, so an index keeps meaning the same button.
std::vector<engine::GameObject*> GameScene::colourButtons() const {
    std::vector<engine::GameObject*> buttons;
    for (const engine::ObjectRef& button : colourButtons_) buttons.push_back(button.Get());
    return buttons;
}

std::vector<Level*> GameScene::levels() const {
    std::vector<Level*> catalogue;
    for (const auto& level : levels_) catalogue.push_back(level.Get());
    return catalogue;
}

glm::vec2 GameScene::ScreenPointOf(const glm::vec3& world) const {
    engine::Camera* camera = mainCamera_.Get();
    if (!camera) return {0, 0};
    return glm::vec2(camera->WorldToScreenPoint(world));
}

glm::vec2 GameScene::ScreenPointOfButton(int index) const {
    // (-1, -1) lies outside the screen, so a missing button cannot be mistaken for a point on it.
    if (index < 0 || index >= static_cast<int>(colourButtons_.size())) return {-1, -1};
    engine::GameObject* button = colourButtons_[index].Get();
    return button ? ScreenPointOf(button->transform().position()) : glm::vec2(-1, -1);
}

}  // namespace game
