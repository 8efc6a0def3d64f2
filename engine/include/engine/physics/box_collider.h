#pragma once
// A box collider: centre and size in the object's local space. In the world it is an oriented
// box turned with the object and scaled by its world scale. (Under a rotated parent with uneven
// scale the true shape is skewed; the box keeps the object's axes and the scaled lengths.)

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    void SetCenter(const glm::vec3& center);
    void SetSize(const glm::vec3& size);

    ColliderShape worldShape() const override;

private:
    glm::vec3 center_{0, 0, 0};
    glm::vec3 size_{1, 1, 1};
};

}  // namespace engine
