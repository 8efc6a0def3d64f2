#pragma once
// The plain drawing for renderers the world painter has no look of its own for: every triangle
// of the mesh is projected to the screen, lit by one soft light from above, and painted far to
// near; a sprite is a square of its colour.

#include <glm/vec3.hpp>
#include <vector>

#include "app/desktop/sdl_canvas.h"

namespace engine {
class Camera;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace app {

class MeshPainter {
public:
    void Paint(const std::vector<engine::MeshRenderer*>& meshes,
               const std::vector<engine::SpriteRenderer*>& sprites, const engine::Camera& camera,
               SdlCanvas& canvas, int windowHeight);

private:
    struct Triangle {
        float depth;
        int order;
        CanvasVertex a, b, c;
    };
    void AddMesh(const engine::MeshRenderer& renderer, const engine::Camera& camera,
                 int windowHeight);
    void AddSprite(const engine::SpriteRenderer& sprite, const engine::Camera& camera,
                   int windowHeight);

    std::vector<Triangle> triangles_;
    std::vector<CanvasVertex> batch_;
    std::vector<glm::vec3> screen_;
};

}  // namespace app
