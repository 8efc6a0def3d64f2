/*
 * Turns a box's local centre and size into the oriented world-space shape used for physics tests;
 * both setters report the change through ShapeChanged.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::worldShape() const {
    glm::mat4 toWorld = transform().localToWorldMatrix();
    // The column lengths are the axis scales: size 3 at scale 2 gives a half extent of 3.
    glm::vec3 scale(glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
                    glm::length(glm::vec3(toWorld[2])));
    glm::mat3 axes = glm::mat3_cast(transform().rotation());
    return ColliderShape::Box(glm::vec3(toWorld * glm::vec4(center_, 1)), axes,
                              size_ * scale * 0.5f);
}

}  // namespace engine
