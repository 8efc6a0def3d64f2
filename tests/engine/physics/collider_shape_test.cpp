/*
 * Checks overlap, bounds and ray tests for spheres and for boxes with any rotation. Small helpers
 * build the shapes, and tables pair them with answers worked out by hand, many chosen close to the
 * limit between hit and miss. Turned boxes and the pair of rods are there to catch tests that look
 * only at bounds or at box faces.
 */
#include "engine/physics/collider_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/space/transform.h"

using namespace engine;

namespace {

ColliderShape Sphere(glm::vec3 center, float radius) {
    return ColliderShape::Sphere(center, radius);
}

// Angles are in degrees and `half` holds half sizes, so {1, 1, 1} is a box 2 units wide.
ColliderShape Box(glm::vec3 center, glm::vec3 half, glm::vec3 eulerDegrees = glm::vec3(0)) {
    return ColliderShape::Box(center, glm::mat3_cast(Transform::EulerToQuat(eulerDegrees)), half);
}

// The columns of `axes` are the box's own directions and should be perpendicular unit vectors.
ColliderShape BoxWithAxes(glm::vec3 center, glm::mat3 axes, glm::vec3 half) {
    return ColliderShape::Box(center, axes, half);
}

// Two thin rods whose nearest approach is along the cross product of their lengths, so no face
// of either box separates them: only an edge-edge axis can.
ColliderShape RodAlongX() {
    // A rod 4 units long and 0.2 thick; its long edges run along x.
    return Box({0, 0, 0}, {2, 0.1f, 0.1f});
}
// Gives a rod along the (1, 1, 1) diagonal whose centre lies `gap` away from the origin, measured
// along the direction perpendicular to both rods.
ColliderShape SlantedRod(float gap) {
    glm::vec3 length = glm::normalize(glm::vec3(1, 1, 1));
    glm::vec3 across = glm::normalize(glm::vec3(0, -1, 1));  // perpendicular to both rods
    glm::vec3 third = glm::cross(length, across);
    float c = std::sqrt(0.5f);
    // The cross-section is turned by 45 degrees about the rod's length, so an edge and not a face
    // points at the other rod. Each rod then reaches 0.1 * sqrt(2), about 0.141, along `across`,
    // so they separate once the gap exceeds about 0.283.
    glm::mat3 axes(length, c * across + c * third, -c * across + c * third);
    return BoxWithAxes(across * gap, axes, {2, 0.1f, 0.1f});
}

struct OverlapCase {
    const char* what;
    ColliderShape a, b;
    bool overlaps;
};

}  // namespace

TEST(ColliderShape, OverlapTests) {
    // Touching counts as overlapping. The sphere off the corner is sqrt(0.5), about 0.707, from
    // the box and has radius 0.6. A unit box turned by 45 degrees reaches 0.707 along x but only
    // 0.5 along the diagonal, so at (1, 0, 1) the diagonal distance of 1.414 exceeds 0.707 + 0.5
    // and the boxes are apart, although their bounds overlap.
    std::vector<OverlapCase> cases = {
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({2.5f, 0, 0}, 1), false},
        {"spheres touching", Sphere({0, 0, 0}, 1), Sphere({2, 0, 0}, 1), true},
        {"spheres overlapping", Sphere({0, 0, 0}, 1), Sphere({0, 1.5f, 1}, 1), true},
        {"sphere on a box face", Sphere({1.4f, 0, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), true},
        {"sphere off a box corner", Sphere({1.5f, 1.5f, 0}, 0.6f), Box({0, 0, 0}, {1, 1, 1}),
         false},
        {"sphere inside a box", Sphere({0.2f, 0, 0}, 0.1f), Box({0, 0, 0}, {1, 1, 1}), true},
        {"sphere beside a turned box's corner box", Sphere({0.65f, 0, 0.65f}, 0.1f),
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}), false},
        {"sphere at a turned box's tip", Sphere({0.75f, 0, 0}, 0.1f),
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}), true},
        {"boxes overlapping", Box({0, 0, 0}, {1, 1, 1}), Box({1.5f, 0.5f, 0}, {1, 1, 1}), true},
        {"boxes apart", Box({0, 0, 0}, {1, 1, 1}), Box({0, 0, 2.1f}, {1, 1, 1}), false},
        {"turned box whose bounds overlap but it does not", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}),
         Box({1, 0, 1}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}), false},
        {"turned box reaching in", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}),
         Box({0.7f, 0, 0.7f}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}), true},
        {"crossing rods apart", RodAlongX(), SlantedRod(0.35f), false},
        {"crossing rods touching", RodAlongX(), SlantedRod(0.2f), true},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.what;
        // The result must not depend on the order of the arguments, which may take different
        // routes for a sphere and a box.
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << c.what << " (swapped)";
    }
}

TEST(ColliderShape, BoundsHoldTheTurnedShape) {
    // After 45 degrees about y, x and z each reach 0.5 * (cos 45 + sin 45), about 0.707, while y
    // keeps 0.5.
    Bounds turned = Box({1, 2, 3}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}).bounds();
    EXPECT_NEAR(turned.extents.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(turned.extents.y, 0.5f, 1e-5f);
    EXPECT_NEAR(turned.extents.z, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(Sphere({1, 2, 3}, 2).bounds().extents, glm::vec3(2));
}

TEST(ColliderShape, RayIntersections) {
    struct RayCase {
        const char* what;
        ColliderShape shape;
        Ray ray;
        float maxDistance;
        // No value means the ray misses.
        std::optional<float> distance;
    };
    Ray alongZ({0, 0, 0}, {0, 0, 1});
    float inf = std::numeric_limits<float>::infinity();
    // A start inside a shape is a miss, and a hit exactly at the reach still counts. The grazing
    // ray passes 0.6 from the centre, so it enters 0.8 before it, at 5 - 0.8 = 4.2. The slanted
    // ray enters at (-1, 0, 4), and its distance is measured in units of length, 4 * sqrt(2),
    // although the direction is given with length sqrt(2).
    std::vector<RayCase> cases = {
        {"sphere ahead", Sphere({0, 0, 5}, 1), alongZ, inf, 4.0f},
        {"sphere grazed off centre", Sphere({0.6f, 0, 5}, 1), alongZ, inf, 4.2f},
        {"sphere to the side", Sphere({1.5f, 0, 5}, 1), alongZ, inf, std::nullopt},
        {"sphere behind", Sphere({0, 0, -5}, 1), alongZ, inf, std::nullopt},
        {"ray starts inside the sphere", Sphere({0, 0, 0.5f}, 1), alongZ, inf, std::nullopt},
        {"sphere beyond the reach", Sphere({0, 0, 5}, 1), alongZ, 3.9f, std::nullopt},
        {"sphere just within the reach", Sphere({0, 0, 5}, 1), alongZ, 4.0f, 4.0f},
        {"box ahead", Box({0, 0, 5}, {1, 1, 1}), alongZ, inf, 4.0f},
        {"turned box meets the ray with an edge", Box({0, 0, 5}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}),
         alongZ, inf, 5.0f - std::sqrt(0.5f)},
        {"box beside a parallel ray", Box({2, 0, 5}, {1, 1, 1}), alongZ, inf, std::nullopt},
        {"ray starts inside the box", Box({0, 0, 0}, {1, 1, 1}), alongZ, inf, std::nullopt},
        {"slanted ray into a box", Box({0, 0, 5}, {1, 1, 1}), Ray({-5, 0, 0}, {1, 0, 1}), inf,
         4.0f * std::sqrt(2.0f)},
    };
    for (const RayCase& c : cases) {
        auto distance = IntersectRay(c.shape, c.ray, c.maxDistance);
        // Ends the test on a mismatch, so below both values are known to exist before either is
        // read.
        ASSERT_EQ(distance.has_value(), c.distance.has_value()) << c.what;
        if (distance) {
            EXPECT_NEAR(*distance, *c.distance, 1e-4f) << c.what;
        }
    }
}
