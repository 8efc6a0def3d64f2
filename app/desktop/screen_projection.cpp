/*
 * Projects world points with the camera values copied at construction, so an object made before
 * the camera moves or the window changes keeps giving the old view. The box and length helpers
 * measure between points that ToScreen has projected.
 */
#include "app/desktop/screen_projection.h"

#include <algorithm>
#include <cmath>

#include "engine/space/camera.h"

namespace app {

ScreenProjection::ScreenProjection(const engine::Camera& camera, int windowHeight)
    : worldToCamera_(camera.worldToCameraMatrix()),
      halfExtents_(camera.viewHalfExtents()),
      pixels_(float(camera.pixelWidth()), float(camera.pixelHeight())),
      orthographic_(camera.orthographic),
      nearClip_(camera.nearClip),
      windowHeight_(windowHeight) {}

ScreenPoint ScreenProjection::ToScreen(const glm::vec3& world) const {
    glm::vec3 local = glm::vec3(worldToCamera_ * glm::vec4(world, 1));
    // A depth of zero skips the perspective division. A point behind a perspective camera still
    // gets coordinates, but mirrored, so check `visible` before using them.
    bool flat = orthographic_ || local.z == 0.0f;
    glm::vec2 scaled = flat ? glm::vec2(local) : glm::vec2(local) / local.z;
    // Maps -1..1 across the view to 0..pixels: 0.5 on a view 800 wide lands at 600.
    glm::vec2 screen = (scaled / halfExtents_ + 1.0f) * 0.5f * pixels_;
    return {screen.x, float(windowHeight_) - screen.y, local.z, local.z > nearClip_};
}

float ScreenProjection::PixelsAcross(const glm::vec3& world, float length) const {
    ScreenPoint a = ToScreen(world), b = ToScreen(world + glm::vec3(length, 0, 0));
    return std::hypot(b.x - a.x, b.y - a.y);
}

ScreenRect ScreenProjection::FlatRect(const engine::Bounds& bounds) const {
    glm::vec3 lo = bounds.min(), hi = bounds.max();
    float top = hi.y;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // All four top corners are needed, as a turned or perspective view can make any of them the
    // outermost.
    for (float x : {lo.x, hi.x})
        for (float z : {lo.z, hi.z}) {
            ScreenPoint p = ToScreen({x, top, z});
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace app
