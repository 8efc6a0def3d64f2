#include "app/common/scripted_player.h"

#include <limits>

#include "engine/present/color.h"
#include "engine/present/renderer.h"
#include "engine/scene/scene.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/scene/game_scene.h"

namespace app {

namespace {

const engine::Color* ColourOf(const engine::GameObject& object) {
    auto* renderer = object.GetComponent<engine::Renderer>();
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? &material->color() : nullptr;
}

}  // namespace

std::string ScriptedPlayer::levelName() const {
    game::LevelManager* levels = game_.levelManager();
    game::Level* level = levels ? levels->currentLevel() : nullptr;
    return level ? level->gameObject().name() : "";
}

bool ScriptedPlayer::routeFinished() const {
    game::DispenserFollower* follower = game_.follower();
    return started_ && follower && follower->percent() <= 1e-9;
}

engine::GameObject* ScriptedPlayer::MarkedPin(const game::Level& level) const {
    engine::GameObject* cone = game_.guideCone();
    engine::GameObject* parent = level.pinParent.Get();
    if (!cone || !parent) return nullptr;
    glm::vec3 mark = cone->transform().position();
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* pin : parent->children()) {
        if (!pin->activeSelf()) continue;
        glm::vec3 offset = pin->transform().position() - mark;
        float distance = offset.x * offset.x + offset.z * offset.z;
        if (distance < best) best = distance, nearest = pin;
    }
    return nearest;
}

int ScriptedPlayer::ButtonFor(const engine::GameObject& pin) const {
    const engine::Color* wanted = ColourOf(pin);
    if (!wanted) return -1;
    auto buttons = game_.colourButtons();
    for (int i = 0; i < int(buttons.size()); ++i) {
        if (!buttons[i] || !buttons[i]->activeInHierarchy()) continue;
        const engine::Color* colour = ColourOf(*buttons[i]);
        if (colour && engine::Color::DistanceSquared(*colour, *wanted) < 1e-6f) return i;
    }
    return -1;
}

void ScriptedPlayer::BeforeFrame() {
    game::GameManager* manager = game_.gameManager();
    game::LevelManager* levels = game_.levelManager();
    if (!manager || !levels) return;
    engine::Input& input = game_.scene().input();
    auto state = manager->levelState.Value();
    if (state == game::Enums::LevelState::pause) {
        manager->StartGame();
        started_ = true;
        return;
    }
    game::Level* level = levels->currentLevel();
    engine::GameObject* pin =
        level && state == game::Enums::LevelState::start ? MarkedPin(*level) : nullptr;
    int wanted = pin && !routeFinished() ? ButtonFor(*pin) : -1;
    if (heldButton_ >= 0 && wanted != heldButton_) {
        input.ReleasePointer(game_.ScreenPointOfButton(heldButton_));
        heldButton_ = -1;
        return;  // a frame with the finger up before the next button
    }
    if (wanted < 0) return;
    if (heldButton_ < 0) ++presses_;
    heldButton_ = wanted;
    input.PressPointer(game_.ScreenPointOfButton(wanted));
}

}  // namespace app
