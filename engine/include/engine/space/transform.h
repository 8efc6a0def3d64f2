#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world conversions.
// The hierarchy itself lives on the GameObject; the transform reads it.
//
// Every change of the world placement (an own setter, a change of any ancestor, a new parent)
// bumps changeCount() and tells the listeners, so the world matrix can be cached and the physics
// broad phase hears about moved colliders without polling them.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Told whenever a transform's world placement changes.
class TransformListener {
public:
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformListener() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    // World scale as the product of the local scales (exact unless a rotated parent is scaled
    // unevenly, where the true world shape is skewed).
    glm::vec3 lossyScale() const;

    // Euler angles in degrees (x, then y, then z as the object turns about them: z, x, y order),
    // each read back in [0, 360).
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

    // Turns the object so that forward points at target and up leans toward worldUp.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    // Directions turn only; vectors are also scaled.
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    Transform* parent() const;
    GameObject& gameObject() const { return *owner_; }

    // Grows by at least one at every change of the world placement; never goes back.
    std::uint64_t changeCount() const { return changeCount_; }
    // Listeners must remove themselves before they die; the transform does not own them.
    void AddListener(TransformListener& listener);
    void RemoveListener(TransformListener& listener);

private:
    friend class GameObject;
    // Called on every own change and by the object when its parent changes.
    void MarkChanged();

    GameObject* owner_;
    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    std::uint64_t changeCount_ = 1;
    mutable std::uint64_t cachedAt_ = 0;
    mutable glm::mat4 worldMatrix_{1};
    // The inverse and the world rotation, cached the same way (a board's pins are placed under
    // one parent, which would otherwise work them out again for each pin).
    mutable std::uint64_t inverseAt_ = 0;
    mutable glm::mat4 inverseMatrix_{1};
    mutable std::uint64_t rotationAt_ = 0;
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    std::vector<TransformListener*> listeners_;
};

}  // namespace engine
