/*
 * Derives a whole automatic step from the pin's material: the bead's look, the manager's chosen
 * colour, and which colour button is pushed in. A pin without a material leaves everything
 * unchanged.
 */
#include "game/core/auto_play_step.h"

#include <memory>

#include "engine/present/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"

namespace game {

namespace {

std::shared_ptr<engine::Material> MaterialOf(const engine::GameObject& object) {
    auto* renderer = object.GetComponent<engine::Renderer>();
    return renderer ? renderer->sharedMaterial() : nullptr;
}

}  // namespace

void AutoPlayStep::LayAsThePin(GameManager& manager, const LevelManager* levels,
                               engine::GameObject& pin, engine::GameObject* bead) {
    std::shared_ptr<engine::Material> pinMaterial = MaterialOf(pin);
    if (!pinMaterial) return;
    // The bead receives the material's values, while the manager below shares the pin's material
    // object itself.
    if (bead)
        if (auto* renderer = bead->GetComponent<engine::Renderer>())
            renderer->material() = *pinMaterial;
    manager.lastClickedMat = pinMaterial;
    if (!levels) return;
    for (const engine::ObjectRef& ref : levels->colorButtons) {
        engine::GameObject* button = ref.Get();
        if (!button) continue;
        engine::Transform& place = button->transform();
        glm::vec3 local = place.localPosition();
        std::shared_ptr<engine::Material> buttonMaterial = MaterialOf(*button);
        // A button without a material counts as not matching. The loop runs on after a match, so
        // later buttons are reset too.
        if (!buttonMaterial ||
            !PlayerScript::SameColour(buttonMaterial->color(), pinMaterial->color())) {
            place.SetLocalPosition({local.x, local.y, 0});
            continue;
        }
        // Read before the push below, so this is where the button stood until now.
        manager.lastClickedPos = place.position();
        if (engine::GameObject* finger = manager.fingerObject.Get()) {
            glm::vec3 at = finger->transform().position();
            // Only x moves: from 1 towards a button at 3, the finger stops at 2.
            at.x += (place.position().x - at.x) * 0.5f;
            finger->transform().SetPosition(at);
        }
        place.SetLocalPosition({local.x, local.y, kPushedButtonZ});
        // Placed after the push, so the bead starts from the pushed-in position.
        if (bead) bead->transform().SetPosition(place.position());
    }
}

}  // namespace game
