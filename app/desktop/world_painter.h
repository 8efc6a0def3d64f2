#pragma once
// Draws the scene's mesh and sprite renderers as seen from the main camera: every triangle is
// projected to the screen, lit by one soft light from above, and painted far to near.

#include <vector>

#include "app/desktop/sdl_canvas.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace app {

class WorldPainter {
public:
    void Paint(engine::Scene& scene, SdlCanvas& canvas, int windowHeight);

private:
    struct Triangle {
        float depth;
        int order;
        CanvasVertex a, b, c;
    };
    void CollectMeshes(engine::Scene& scene, const engine::Camera& camera, int windowHeight);
    void CollectSprites(engine::Scene& scene, const engine::Camera& camera, int windowHeight);
    void CollectParticles(engine::Scene& scene, const engine::Camera& camera, int windowHeight);

    std::vector<Triangle> triangles_;
    std::vector<CanvasVertex> batch_;
};

}  // namespace app
