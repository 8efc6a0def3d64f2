#pragma once
// Visibility of a renderer from a camera: its world bounding box against the six frustum planes.
// A renderer only partly in view counts as visible.

#include "engine/present/color.h"

namespace engine {
class Camera;
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

struct RendererExtensions {
    static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);
    // The colour of the object's shared material; white for an object without one.
    static engine::Color MaterialColour(const engine::GameObject& object);
};

}  // namespace game
