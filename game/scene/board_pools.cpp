/*
 * Registers with the scene's ObjectPool a recipe for the pegs and one for each bead shape. A
 * recipe is a lambda that creates one finished object under the parent the pool passes in. The
 * mesh and material are made once per pool and shared by its objects. The same Pools value picks a
 * pool's size from the tuning and, through ToString, its name, so the two stay in step.
 */
#include "game/scene/board_pools.h"

#include "engine/physics/sphere_collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/pipe_script.h"
#include "game/shared/tags.h"

namespace game {

namespace {

// The shapes that get a bead pool. BackPin is absent because DefinePinPool handles it; a new shape
// must be added here to be pooled at all.
constexpr Pools kBeadShapes[] = {Pools::BoxPin,    Pools::ConePin, Pools::DiamondPin,
                                 Pools::HearthPin, Pools::Pin,     Pools::StarPin};

}  // namespace

void BoardPools::Define(engine::Scene& scene, const GameTuning& tuning) {
    DefinePinPool(scene, tuning.poolSize(Pools::BackPin));
    for (Pools shape : kBeadShapes) DefineBeadPool(scene, shape, tuning.poolSize(shape));
}

// Both recipes start here. The material is set as a shared one, so a colour change made on that
// material shows on every object of the pool.
engine::GameObject& BoardPools::MakeDrawn(engine::Scene& scene, engine::GameObject& parent,
                                          const std::string& name,
                                          std::shared_ptr<const engine::Mesh> mesh,
                                          std::shared_ptr<engine::Material> material) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return object;
}

void BoardPools::DefinePinPool(engine::Scene& scene, int size) {
    // A short peg along the mesh's z, which the pin's rotation turns upright.
    auto mesh = std::make_shared<const engine::Mesh>(engine::Mesh::Cylinder(0.04f, 0.05f, 12));
    auto material = std::make_shared<engine::Material>("Pin", engine::Color::White());
    engine::PoolDefinition definition;
    definition.name = ToString(Pools::BackPin);
    definition.size = size;
    definition.cleanUp = false;  // pins hang under their level and go back with it
    // The lambda outlives this function, so it holds the mesh and material by shared pointer;
    // capturing the locals by reference would leave it dangling.
    definition.build = [mesh, material](engine::Scene& scene,
                                        engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& pin = MakeDrawn(scene, parent, "BackPin", mesh, material);
        pin.SetTag(Tags::Pin);
        auto& trigger = pin.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(kPinTriggerRadius);
        trigger.SetIsTrigger(true);
        return pin;
    };
    scene.GetSystem<engine::ObjectPool>().Define(std::move(definition));
}

void BoardPools::DefineBeadPool(engine::Scene& scene, Pools shape, int size) {
    auto mesh = BeadMesh(shape);
    auto material = std::make_shared<engine::Material>(ToString(shape), engine::Color::White());
    engine::PoolDefinition definition;
    definition.name = ToString(shape);
    definition.size = size;
    // The name is copied into the lambda while definition still holds it; the move into Define
    // below would otherwise take it away.
    definition.build = [mesh, material, name = definition.name](
                           engine::Scene& scene,
                           engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& bead = MakeDrawn(scene, parent, name, mesh, material);
        auto& trigger = bead.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(kBeadTriggerRadius);
        trigger.SetIsTrigger(true);
        bead.AddComponent<PipeScript>();
        return bead;
    };
    scene.GetSystem<engine::ObjectPool>().Define(std::move(definition));
}

// Diamond, hearth and star share radius 0.1 and length 0.12 and differ just in the last argument:
// 4, 6 and 5. The default serves Pools::Pin, and would also give a shape added without a case the
// plain bead's mesh.
std::shared_ptr<const engine::Mesh> BoardPools::BeadMesh(Pools shape) {
    switch (shape) {
        case Pools::BoxPin:
            return std::make_shared<const engine::Mesh>(engine::Mesh::Box(glm::vec3(0.18f)));
        case Pools::ConePin:
            return std::make_shared<const engine::Mesh>(engine::Mesh::Cylinder(0.07f, 0.2f, 8));
        case Pools::DiamondPin:
            return std::make_shared<const engine::Mesh>(engine::Mesh::Cylinder(0.1f, 0.12f, 4));
        case Pools::HearthPin:
            return std::make_shared<const engine::Mesh>(engine::Mesh::Cylinder(0.1f, 0.12f, 6));
        case Pools::StarPin:
            return std::make_shared<const engine::Mesh>(engine::Mesh::Cylinder(0.1f, 0.12f, 5));
        default:
            return std::make_shared<const engine::Mesh>(engine::Mesh::Cylinder(0.1f, 0.15f, 16));
    }
}

}  // namespace game
