/*
 * Keeping centre and half-size makes containment and overlap one absolute difference per axis;
 * growing converts to corners and back.
 */
#pragma once
// An axis-aligned box in world space, given by its centre and half-size.

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0, 0, 0};
    glm::vec3 extents{0, 0, 0};  // half the size on each axis

    // Needs min <= max on each axis: swapped corners give negative extents, and Contains then
    // rejects every point.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    bool Contains(const glm::vec3& point) const {
        return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
    }
    // Boxes that merely touch count as intersecting.
    bool Intersects(const Bounds& other) const {
        return glm::all(
            glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
    }
    // A default box already holds the origin, so adding (4, 0, 0) to it gives centre 2 and extent
    // 2 on x.
    void Encapsulate(const glm::vec3& point) {
        *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
};

}  // namespace engine
