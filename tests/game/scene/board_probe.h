#pragma once
// Looks at a built board in the real game scene: its pins, the beads standing on it and their
// colours.

#include <string>
#include <vector>

#include "engine/present/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/level.h"

namespace testing_support {

engine::Color MaterialColour(const engine::GameObject& object);
bool TriggerEnabled(const engine::GameObject& pin);
// In pin order.
std::vector<engine::GameObject*> Pins(const game::Level& level);
// The beads hanging under a pool's root, active ones only.
std::vector<engine::GameObject*> ActiveBeads(engine::Scene& scene, const std::string& pool);
// The active bead standing over the pin (same x and z); null when there is none.
engine::GameObject* BeadOnPin(engine::Scene& scene, const std::string& pool,
                              const engine::GameObject& pin);

}  // namespace testing_support
