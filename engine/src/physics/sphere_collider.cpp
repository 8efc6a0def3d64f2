/*
 * Turns a sphere's local centre and radius into a world-space shape, reporting changes through
 * ShapeChanged.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::worldShape() const {
    glm::mat4 toWorld = transform().localToWorldMatrix();
    // The result must stay a sphere, so the largest axis scale wins: scales 1, 2 and 3 triple the
    // radius.
    float scale = std::max({glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
                            glm::length(glm::vec3(toWorld[2]))});
    return ColliderShape::Sphere(glm::vec3(toWorld * glm::vec4(center_, 1)), radius_ * scale);
}

}  // namespace engine
