/*
 * Reads pins, beads and colours straight from the scene's objects and pools, without changing
 * them. The returned pointers stay owned by the scene.
 */
#include "game/scene/board_probe.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/renderer.h"

namespace testing_support {

// Reads the shared material, so the object must have a renderer with a material set.
engine::Color MaterialColour(const engine::GameObject& object) {
    return object.GetComponent<engine::Renderer>()->sharedMaterial()->color();
}

bool TriggerEnabled(const engine::GameObject& pin) {
    return pin.GetComponent<engine::Collider>()->enabled();
}

std::vector<engine::GameObject*> Pins(const game::Level& level) {
    return level.pinParent->children();
}

std::vector<engine::GameObject*> ActiveBeads(engine::Scene& scene, const std::string& pool) {
    std::vector<engine::GameObject*> beads;
    // Beads waiting in the pool hang under the same root but are inactive, so they are filtered
    // out.
    for (engine::GameObject* bead : scene.GetSystem<engine::ObjectPool>().Root(pool)->children())
        if (bead->activeSelf()) beads.push_back(bead);
    return beads;
}

engine::GameObject* BeadOnPin(engine::Scene& scene, const std::string& pool,
                              const engine::GameObject& pin) {
    glm::vec3 at = pin.transform().position();
    for (engine::GameObject* bead : ActiveBeads(scene, pool)) {
        glm::vec3 bead_at = bead->transform().position();
        // Height is left out because a bead stands above its pin; the tolerance allows for float
        // rounding.
        if (std::abs(bead_at.x - at.x) < 1e-6f && std::abs(bead_at.z - at.z) < 1e-6f) return bead;
    }
    return nullptr;
}

}  // namespace testing_support
