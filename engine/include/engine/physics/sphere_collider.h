#pragma once
// A sphere collider: centre in the object's local space, radius scaled by the largest axis of the
// object's world scale.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    float radius() const { return radius_; }
    void SetCenter(const glm::vec3& center);
    void SetRadius(float radius);

    ColliderShape worldShape() const override;

private:
    glm::vec3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

}  // namespace engine
