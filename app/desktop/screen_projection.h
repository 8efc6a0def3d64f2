#pragma once
// The main camera's view of the world in window pixels (origin at the top left, as SDL has it).

#include <glm/glm.hpp>

#include "engine/space/bounds.h"

namespace engine {
class Camera;
}

namespace app {

struct ScreenPoint {
    float x = 0, y = 0;
    float depth = 0;  // distance ahead of the camera
    bool visible = false;
};

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    float centreX() const { return x + width / 2; }
    float centreY() const { return y + height / 2; }
};

class ScreenProjection {
public:
    // Takes the camera's placement and lens as they are now (the same sums as the camera's own
    // WorldToScreenPoint, without working its matrix out again for every point).
    ScreenProjection(const engine::Camera& camera, int windowHeight);

    ScreenPoint ToScreen(const glm::vec3& world) const;
    // How many pixels a length along x at `world` spans.
    float PixelsAcross(const glm::vec3& world, float length) const;
    // The screen box around a world box seen from above (its top face).
    ScreenRect FlatRect(const engine::Bounds& bounds) const;

private:
    glm::mat4 worldToCamera_;
    glm::vec2 halfExtents_;
    glm::vec2 pixels_;
    bool orthographic_;
    float nearClip_;
    int windowHeight_;
};

}  // namespace app
