#pragma once
// A camera: where the scene is seen from and how it is projected onto the screen.
//
// The camera sits at its transform's world position and looks along the transform's forward
// (+z), with the transform's up (+y) toward the top of the screen and its right (+x) toward the
// right of the screen. Transform scale is ignored. The screen is the engine Input's screen size in
// pixels with the origin at the lower left; the viewport is the same area as 0..1 on each axis.
//
// Rays made from screen points start on the near clip plane: pick rays skip what is too close to
// be drawn.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/space/frustum_planes.h"
#include "engine/space/ray.h"

namespace engine {

class Scene;

class Camera : public Component {
public:
    // Perspective: vertical field of view in degrees. Orthographic: half the view's height in
    // world units.
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    // The first active, enabled camera (in scene order) whose object is tagged "MainCamera".
    static Camera* main(Scene& scene);

    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen (1 when the screen has no size).
    float aspect() const;

    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 pixel) const;
    glm::vec2 ScreenToViewportPoint(glm::vec2 pixel) const;
    // x, y in pixels; z is the distance in front of the camera along its forward (negative
    // behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    // Camera space: x right, y up, z forward (into the screen).
    glm::mat4 worldToCameraMatrix() const;
    // Maps camera space to clip space with depth -1 at the near plane and +1 at the far plane.
    glm::mat4 projectionMatrix() const;

    FrustumPlanes frustumPlanes() const { return FrustumPlanes::FromCamera(*this); }

    // Half the view's width and height: per unit of distance ahead for perspective (the tangents
    // of the half-angles), in world units for orthographic.
    glm::vec2 viewHalfExtents() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
