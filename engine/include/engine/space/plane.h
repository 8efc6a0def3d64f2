#pragma once
// A plane as a unit normal and a distance: points p with dot(normal, p) + distance = 0.
// Points on the side the normal points to are at a positive distance.

#include <glm/glm.hpp>

namespace engine {

struct Plane {
    glm::vec3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(const glm::vec3& normal, float distance) : normal(normal), distance(distance) {}
    // The plane through point whose normal is the given direction (normalised here).
    static Plane FromNormalAndPoint(const glm::vec3& direction, const glm::vec3& point) {
        glm::vec3 unit = glm::normalize(direction);
        return Plane(unit, -glm::dot(unit, point));
    }
    float GetDistanceToPoint(const glm::vec3& point) const {
        return glm::dot(normal, point) + distance;
    }
    bool GetSide(const glm::vec3& point) const { return GetDistanceToPoint(point) > 0; }
};

}  // namespace engine
