/*
 * Converts between world, viewport and screen points and builds the view and projection matrices,
 * for perspective and orthographic cameras. Viewport coordinates run from 0 to 1 across the
 * screen, and most conversions go through viewHalfExtents so that rays and projected points agree.
 * A camera is listed in the scene's CameraRegistry only between OnEnable and OnDisable, so main()
 * finds running cameras alone.
 */
#include "engine/space/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene.h"
#include "engine/space/camera_registry.h"

namespace engine {

Camera* Camera::main(Scene& scene) {
    return scene.GetSystem<CameraRegistry>().main();
}

void Camera::OnEnable() {
    scene().GetSystem<CameraRegistry>().Add(*this);
}
void Camera::OnDisable() {
    scene().GetSystem<CameraRegistry>().Remove(*this);
}

int Camera::pixelWidth() const {
    return input().screenWidth();
}
int Camera::pixelHeight() const {
    return input().screenHeight();
}

float Camera::aspect() const {
    int width = pixelWidth(), height = pixelHeight();
    // A screen without size counts as square, which avoids dividing by zero.
    return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

// For perspective this is the half size at unit distance: a 60 degree field of view gives tan(30)
// = 0.577, and aspect 2 makes the half width 1.155. For orthographic it is the half size in world
// units at any distance.
glm::vec2 Camera::viewHalfExtents() const {
    float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    const Transform& place = transform();
    glm::vec3 forward = place.forward(), right = place.right(), up = place.up();
    // Maps 0..1 to -1..1, so 0.75 becomes 0.5, halfway from the centre to the edge.
    glm::vec2 ndc = viewport * 2.0f - 1.0f;
    glm::vec2 half = viewHalfExtents();
    glm::vec3 across = right * (ndc.x * half.x) + up * (ndc.y * half.y);
    if (orthographic) return Ray(place.position() + across + forward * nearClip, forward);
    // across is the offset at unit distance, so the near-plane point is near times the sum.
    glm::vec3 slope = forward + across;
    // slope has a forward part of exactly 1 and is not unit length; normalising it before the
    // multiplication would put the start short of the near plane.
    return Ray(place.position() + slope * nearClip, slope);
}

glm::vec2 Camera::ScreenToViewportPoint(glm::vec2 pixel) const {
    int width = pixelWidth(), height = pixelHeight();
    if (width <= 0 || height <= 0) return {0.5f, 0.5f};
    return {pixel.x / static_cast<float>(width), pixel.y / static_cast<float>(height)};
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel) const {
    return ViewportPointToRay(ScreenToViewportPoint(pixel));
}

// z is the distance along the camera's forward axis. It is negative behind a perspective camera,
// where the division also mirrors x and y, so callers need to check z.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 local = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1));
    glm::vec2 half = viewHalfExtents();
    // At z = 0 the division is skipped, as it has no finite result.
    bool flat = orthographic || local.z == 0.0f;
    glm::vec2 scaled = flat ? glm::vec2(local) : glm::vec2(local) / local.z;
    glm::vec2 ndc = scaled / half;
    return {(ndc + 1.0f) * 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& place = transform();
    // Scale is left out, unlike in Transform::worldToLocalMatrix, so depths stay in world units.
    glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1), place.position()) * glm::mat4_cast(place.rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        glm::vec2 half = viewHalfExtents();
        // LH looks along +z, matching the view matrix above; NO gives a depth range of -1 to 1.
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

}  // namespace engine
