#include "engine/space/frustum_planes.h"

#include "engine/space/camera.h"

namespace engine {

FrustumPlanes FrustumPlanes::FromCamera(const Camera& camera) {
    const Transform& place = camera.transform();
    glm::vec3 eye = place.position();
    glm::vec3 forward = place.forward(), right = place.right(), up = place.up();
    FrustumPlanes frustum;
    frustum.planes[Near] = Plane::FromNormalAndPoint(forward, eye + forward * camera.nearClip);
    frustum.planes[Far] = Plane::FromNormalAndPoint(-forward, eye + forward * camera.farClip);
    glm::vec2 half = camera.viewHalfExtents();
    if (camera.orthographic) {
        frustum.planes[Left] = Plane::FromNormalAndPoint(right, eye - right * half.x);
        frustum.planes[Right] = Plane::FromNormalAndPoint(-right, eye + right * half.x);
        frustum.planes[Bottom] = Plane::FromNormalAndPoint(up, eye - up * half.y);
        frustum.planes[Top] = Plane::FromNormalAndPoint(-up, eye + up * half.y);
        return frustum;
    }
    // Each side plane holds the eye; tilting its normal forward by the half-angle's tangent
    // makes it perpendicular to that edge of the view.
    frustum.planes[Left] = Plane::FromNormalAndPoint(right + forward * half.x, eye);
    frustum.planes[Right] = Plane::FromNormalAndPoint(-right + forward * half.x, eye);
    frustum.planes[Bottom] = Plane::FromNormalAndPoint(up + forward * half.y, eye);
    frustum.planes[Top] = Plane::FromNormalAndPoint(-up + forward * half.y, eye);
    return frustum;
}

bool TestPlanesAABB(const FrustumPlanes& frustum, const Bounds& bounds) {
    for (const Plane& plane : frustum.planes) {
        // How far the box reaches toward the plane's inside from its centre.
        float reach = glm::dot(bounds.extents, glm::abs(plane.normal));
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
