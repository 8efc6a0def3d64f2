/*
 * Tests the renderer's world-space box, not its exact shape, so a renderer can pass while nothing
 * it draws is in view.
 */
#include "game/shared/renderer_extensions.h"

#include "engine/present/renderer.h"
#include "engine/space/camera.h"
#include "engine/space/frustum_planes.h"

namespace game {

bool RendererExtensions::IsVisibleFrom(const engine::Renderer& renderer,
                                       const engine::Camera& camera) {
    return engine::TestPlanesAABB(camera.frustumPlanes(), renderer.worldBounds());
}

}  // namespace game
