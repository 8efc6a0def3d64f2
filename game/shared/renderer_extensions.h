#pragma once
// Visibility of a renderer from a camera: its world bounding box against the six frustum planes.
// A renderer only partly in view counts as visible.

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace game {

struct RendererExtensions {
    static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);
};

}  // namespace game
