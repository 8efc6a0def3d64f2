#pragma once
// The world-space shape of a collider, and the exact tests between shapes and rays.
// Boxes are oriented: a centre, three unit axes and the half size along each.

#include <glm/glm.hpp>
#include <optional>

#include "engine/space/bounds.h"
#include "engine/space/ray.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Sphere, Box };

    Kind kind = Kind::Sphere;
    glm::vec3 center{0, 0, 0};
    float radius = 0;                // spheres
    glm::mat3 axes{1};               // boxes: unit axes as columns
    glm::vec3 halfExtents{0, 0, 0};  // boxes: half the size along each axis

    static ColliderShape Sphere(const glm::vec3& center, float radius);
    static ColliderShape Box(const glm::vec3& center, const glm::mat3& axes,
                             const glm::vec3& halfExtents);

    // The axis-aligned box around the shape.
    Bounds bounds() const;
    bool Contains(const glm::vec3& point) const;
};

// True when the shapes overlap or touch.
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

// The distance along the ray at which it enters the shape, when that is no farther than
// maxDistance. A ray that starts inside the shape does not hit it.
std::optional<float> IntersectRay(const ColliderShape& shape, const Ray& ray, float maxDistance);

}  // namespace engine
