/*
 * Stores position, rotation and scale relative to the parent and derives the world values by
 * walking up the hierarchy. Every setter ends in MarkChanged, which raises the change count of the
 * transform and all its descendants. The world matrix, its inverse and the world rotation are each
 * cached with the count they were computed at. World-space setters convert into the parent's space
 * and then use the local setters.
 */
#include "engine/space/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* parentObject = owner_->parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

void Transform::MarkChanged() {
    // Raised before the listeners run, so that they read fresh values from this transform and not
    // its caches.
    ++changeCount_;
    // Index loops: a listener may add or remove listeners, a child may not be re-parented here.
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnTransformChanged(*this);
    for (GameObject* child : owner_->children()) child->transform().MarkChanged();
}

void Transform::AddListener(TransformListener& listener) {
    // Adding a listener twice has no effect, so it hears each change once.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void Transform::RemoveListener(TransformListener& listener) {
    std::erase(listeners_, &listener);
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // mat4_cast and the products in rotation() expect unit length, so drift from repeated
    // multiplication is removed here.
    localRotation_ = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkChanged();
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Any change above or here bumps this transform's count, so a matching count means the
    // cached matrix still holds.
    if (cachedAt_ == changeCount_) return worldMatrix_;
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (3, 0, 0), the point (1, 0, 0) lands at (5, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1), localScale_);
    const Transform* up = parent();
    worldMatrix_ = up ? up->localToWorldMatrix() * local : local;
    cachedAt_ = changeCount_;
    return worldMatrix_;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* up = parent();
    // The local position is measured in the parent's space, including its scale: world x = 6 under
    // an unrotated parent at x = 2 with scale 2 becomes 2.
    SetLocalPosition(up ? up->InverseTransformPoint(position) : position);
}

glm::mat4 Transform::worldToLocalMatrix() const {
    if (inverseAt_ == changeCount_) return inverseMatrix_;
    inverseMatrix_ = glm::inverse(localToWorldMatrix());
    // Has its own stamp because the inverse is computed only on demand and may lag behind the
    // world matrix.
    inverseAt_ = changeCount_;
    return inverseMatrix_;
}

// Multiplies the quaternions up the chain instead of reading the matrix, where scale is mixed in.
glm::quat Transform::rotation() const {
    if (rotationAt_ == changeCount_) return worldRotation_;
    const Transform* up = parent();
    worldRotation_ = up ? up->rotation() * localRotation_ : localRotation_;
    rotationAt_ = changeCount_;
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* up = parent();
    // Solves parent * local = world for local: under a parent turned 30 degrees about y, a wanted
    // 90 becomes 60.
    SetLocalRotation(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

// The order is free, since neither setter reads the other's value. Listeners are told twice.
void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate when a turned child sits
// under an unevenly scaled parent.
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

// Uses rotation alone, so the length is kept, whereas TransformVector applies scale as well.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    // w = 0 leaves out the translation.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 toTarget = target - position();
    // Closer than 1e-6 there is no usable direction, so the rotation stays as it is.
    if (glm::dot(toTarget, toTarget) < 1e-12f) return;
    glm::vec3 forward = glm::normalize(toTarget);
    // The operand order matters: y cross z gives x, and swapping them would turn right into left.
    glm::vec3 right = glm::cross(worldUp, forward);
    // Looking straight along worldUp: any right will do; keep the current one.
    if (glm::dot(right, right) < 1e-12f) right = this->right();
    right = glm::normalize(right);
    glm::vec3 up = glm::cross(forward, right);
    // The columns are where the local x, y and z axes end up.
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

// Quaternion products apply from right to left, so the z factor stands last. QuatToEuler assumes
// this same order.
glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // Rotate about z first, then x, then y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Each angle comes back in 0 up to but not including 360. Different angles can describe one
// rotation, so the input is not always returned: (100, 0, 0) reads back as (80, 180, 180).
glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // m = Ry * Rx * Rz; m[col][row]. Double precision keeps the angles good near x = +-90.
    glm::dmat3 m = glm::mat3_cast(glm::dquat(q.w, q.x, q.y, q.z));
    double cosX = std::hypot(m[0][1], m[1][1]);
    // cosX is never negative, so x stays within -90 to 90 before wrapping.
    double x = std::atan2(-m[2][1], cosX);
    double y, z;
    // Within about 0.006 degrees of vertical, the terms for y and z shrink towards zero and no
    // longer give reliable angles.
    if (cosX > 1e-4) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::dvec3 degrees = glm::degrees(glm::dvec3(x, y, z));
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) {
        // -30 becomes 330. A tiny negative angle plus 360 can round to 360.0f as a float, which
        // the next line turns into 0.
        auto d = static_cast<float>(degrees[i] < 0 ? degrees[i] + 360.0 : degrees[i]);
        result[i] = d >= 360.0f ? 0.0f : d;
    }
    return result;
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

}  // namespace engine
