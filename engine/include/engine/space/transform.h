#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world conversions.
// The hierarchy itself lives on the GameObject; the transform reads it.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position) { localPosition_ = position; }
    void SetLocalRotation(const glm::quat& rotation) { localRotation_ = rotation; }
    void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 lossyScale() const;

    // Euler angles in degrees (x, then y, then z as the object turns about them: z, x, y order).
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    Transform* parent() const;
    GameObject& gameObject() const { return *owner_; }

private:
    GameObject* owner_;
    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
};

}  // namespace engine
