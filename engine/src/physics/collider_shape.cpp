/*
 * Builds sphere and oriented box shapes in world space and answers geometric questions about them:
 * enclosing bounds, containment, overlap and ray distance. Overlaps and IntersectRay choose a
 * routine by shape kind, and most box work happens in the box's own frame, where its faces line up
 * with the axes. Shapes that just touch count as overlapping, while a ray that starts inside a
 * shape does not hit it.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Point in the box's own frame (centre at the origin, axes along x, y, z).
glm::vec3 ToBoxFrame(const ColliderShape& box, const glm::vec3& point) {
    // The axes must be orthonormal: only then is the transpose the inverse of the rotation.
    return glm::transpose(box.axes) * (point - box.center);
}

bool SphereOverlapsSphere(const ColliderShape& a, const ColliderShape& b) {
    glm::vec3 apart = a.center - b.center;
    float reach = a.radius + b.radius;
    // Comparing squares avoids a square root: radii 1 and 2 with centres 3 apart give 9 <= 9, an
    // overlap.
    return glm::dot(apart, apart) <= reach * reach;
}

bool SphereOverlapsBox(const ColliderShape& sphere, const ColliderShape& box) {
    glm::vec3 local = ToBoxFrame(box, sphere.center);
    // Clamping gives the box point nearest the sphere's centre. A centre inside the box is its own
    // nearest point, so the distance is zero.
    glm::vec3 nearest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    glm::vec3 apart = local - nearest;
    return glm::dot(apart, apart) <= sphere.radius * sphere.radius;
}

// Separating axis test over the 15 candidate axes of two oriented boxes.
bool BoxOverlapsBox(const ColliderShape& a, const ColliderShape& b) {
    // Tolerance keeps near-parallel edge pairs from producing a false separating axis.
    constexpr float kParallel = 1e-6f;
    glm::mat3 r, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallel;
        }
    glm::vec3 t = ToBoxFrame(a, b.center);
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(distance) > ra + eb[j]) return false;
    }
    // The last nine axes are cross products of one edge from each box. Such an axis is
    // perpendicular to both edges, so only the other two extents of each box reach along it.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(distance) > ra + rb) return false;
        }
    }
    return true;
}

std::optional<float> RayIntoSphere(const ColliderShape& sphere, const Ray& ray, float maxDistance) {
    glm::vec3 fromCenter = ray.origin() - sphere.center;
    float along = glm::dot(fromCenter, ray.direction());
    float outside = glm::dot(fromCenter, fromCenter) - sphere.radius * sphere.radius;
    // A start exactly on the surface passes: heading inwards it hits at 0, heading outwards the
    // distance comes out negative.
    if (outside < 0) return std::nullopt;
    // Needs a unit direction. From 5 away, aimed at the centre of a sphere of radius 2, along is
    // -5, outside 21, the discriminant 4 and the distance 5 - 2 = 3.
    float discriminant = along * along - outside;
    if (discriminant < 0) return std::nullopt;
    float distance = -along - std::sqrt(discriminant);
    if (distance < 0 || distance > maxDistance) return std::nullopt;
    return distance;
}

// Slab test in the box's own frame.
std::optional<float> RayIntoBox(const ColliderShape& box, const Ray& ray, float maxDistance) {
    glm::vec3 origin = ToBoxFrame(box, ray.origin());
    glm::vec3 direction = glm::transpose(box.axes) * ray.direction();
    const glm::vec3& half = box.halfExtents;
    if (glm::all(glm::lessThan(glm::abs(origin), half))) return std::nullopt;
    float enter = 0, leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces cannot cross them, so the slab rules it out only if
        // it starts beyond them.
        if (std::abs(direction[i]) < 1e-12f) {
            if (std::abs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        float t1 = (-half[i] - origin[i]) / direction[i];
        float t2 = (half[i] - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is in the box only while it is in all three slabs, so the latest entry and the
        // earliest exit count. With half 1, origin -3 and direction +1, this axis gives 2 and 4.
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace

ColliderShape ColliderShape::Sphere(const glm::vec3& center, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Sphere;
    shape.center = center;
    shape.radius = std::abs(radius);
    return shape;
}

ColliderShape ColliderShape::Box(const glm::vec3& center, const glm::mat3& axes,
                                 const glm::vec3& halfExtents) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.axes = axes;
    // Negative extents would turn the box inside out and break the clamp and the slab tests.
    shape.halfExtents = glm::abs(halfExtents);
    return shape;
}

Bounds ColliderShape::bounds() const {
    if (kind == Kind::Sphere) return Bounds{center, glm::vec3(radius)};
    // Adds up how far each half axis reaches along the world axes: a square of half size 1 turned
    // 45 degrees reaches about 1.41.
    glm::vec3 extents = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                        glm::abs(axes[2]) * halfExtents.z;
    return Bounds{center, extents};
}

bool ColliderShape::Contains(const glm::vec3& point) const {
    if (kind == Kind::Sphere) {
        glm::vec3 apart = point - center;
        return glm::dot(apart, apart) <= radius * radius;
    }
    return glm::all(glm::lessThanEqual(glm::abs(ToBoxFrame(*this, point)), halfExtents));
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    using Kind = ColliderShape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereOverlapsSphere(a, b);
    if (a.kind == Kind::Sphere) return SphereOverlapsBox(a, b);
    if (b.kind == Kind::Sphere) return SphereOverlapsBox(b, a);
    return BoxOverlapsBox(a, b);
}

std::optional<float> IntersectRay(const ColliderShape& shape, const Ray& ray, float maxDistance) {
    if (maxDistance < 0) return std::nullopt;
    return shape.kind == ColliderShape::Kind::Sphere ? RayIntoSphere(shape, ray, maxDistance)
                                                     : RayIntoBox(shape, ray, maxDistance);
}

}  // namespace engine
