#include "app/desktop/screen_projection.h"

#include <algorithm>
#include <cmath>

#include "engine/space/camera.h"

namespace app {

ScreenPoint ScreenProjection::ToScreen(const glm::vec3& world) const {
    glm::vec3 s = camera_.WorldToScreenPoint(world);
    return {s.x, float(windowHeight_) - s.y, s.z, s.z > camera_.nearClip};
}

float ScreenProjection::PixelsAcross(const glm::vec3& world, float length) const {
    ScreenPoint a = ToScreen(world), b = ToScreen(world + glm::vec3(length, 0, 0));
    return std::hypot(b.x - a.x, b.y - a.y);
}

ScreenRect ScreenProjection::FlatRect(const engine::Bounds& bounds) const {
    glm::vec3 lo = bounds.min(), hi = bounds.max();
    float top = hi.y;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (float x : {lo.x, hi.x})
        for (float z : {lo.z, hi.z}) {
            ScreenPoint p = ToScreen({x, top, z});
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace app
