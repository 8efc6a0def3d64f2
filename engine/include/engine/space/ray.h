#pragma once
// A half-line in world space: an origin and a unit direction.

#include <glm/glm.hpp>

namespace engine {

class Ray {
public:
    Ray() = default;
    // The direction is normalised; a zero direction becomes +z.
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : origin_(origin),
          direction_(glm::dot(direction, direction) > 0 ? glm::normalize(direction)
                                                        : glm::vec3(0, 0, 1)) {}

    const glm::vec3& origin() const { return origin_; }
    const glm::vec3& direction() const { return direction_; }
    glm::vec3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    glm::vec3 origin_{0, 0, 0};
    glm::vec3 direction_{0, 0, 1};
};

}  // namespace engine
