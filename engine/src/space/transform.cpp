#include "engine/space/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* parentObject = owner_->parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    const Transform* up = parent();
    return up ? up->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* up = parent();
    localPosition_ = up ? up->InverseTransformPoint(position) : position;
}

glm::quat Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* up = parent();
    localRotation_ = up ? glm::inverse(up->rotation()) * rotation : rotation;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? up->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // Rotate about z first, then x, then y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[col][row].
    float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i)
        if (degrees[i] < 0) degrees[i] += 360.0f;
    return degrees;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
}

}  // namespace engine
