#pragma once
// The named pools of the board: "BackPin" (the pegboard pins: a trigger sphere tagged "Pin" and
// a coloured cylinder) and one pool per bead shape ("BoxPin", "ConePin", "DiamondPin",
// "HearthPin", "Pin", "StarPin"), each bead with its flight component and a trigger sphere, by
// which the iron and the tutorial arrows meet it. Sizes come from the tuning.

#include <memory>

#include "engine/present/material.h"
#include "engine/present/mesh.h"
#include "game/shared/pools.h"
#include "game/scene/game_tuning.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class BoardPools {
public:
    // The pin's trigger: smaller than half the pin spacing, so neighbouring pins never touch.
    static constexpr float kPinTriggerRadius = 0.1f;
    // The bead's trigger: about the bead's own size, inside half the pin spacing.
    static constexpr float kBeadTriggerRadius = 0.08f;

    static void Define(engine::Scene& scene, const GameTuning& tuning);

private:
    static void DefinePinPool(engine::Scene& scene, int size);
    static void DefineBeadPool(engine::Scene& scene, Pools shape, int size);
    static std::shared_ptr<const engine::Mesh> BeadMesh(Pools shape);
    static engine::GameObject& MakeDrawn(engine::Scene& scene, engine::GameObject& parent,
                                         const std::string& name,
                                         std::shared_ptr<const engine::Mesh> mesh,
                                         std::shared_ptr<engine::Material> material);
};

}  // namespace game
