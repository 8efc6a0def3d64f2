/*
 * Answers two read-only questions about drawn objects: whether a renderer's bounds meet a camera's
 * view, and which colour an object's material has.
 */
#include "game/shared/renderer_extensions.h"

#include "engine/present/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/space/camera.h"
#include "engine/space/frustum_planes.h"

namespace game {

bool RendererExtensions::IsVisibleFrom(const engine::Renderer& renderer,
                                       const engine::Camera& camera) {
    return engine::TestPlanesAABB(camera.frustumPlanes(), renderer.worldBounds());
}

engine::Color RendererExtensions::MaterialColour(const engine::GameObject& object) {
    auto* renderer = object.GetComponent<engine::Renderer>();
    // No renderer and a renderer without a material both end as null here, so one test covers
    // both.
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? material->color() : engine::Color::White();
}

}  // namespace game
