/*
 * Checks the planes a camera gives for its view and the box test that runs against them. The rig
 * sets up a camera with known clip distances, the tests may change its projection or turn it, and
 * the results are compared with positions worked out by hand. The planes are fetched as a value,
 * so a test asks for them after changing the camera.
 */
#include "engine/space/frustum_planes.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "engine/space/camera.h"

using namespace engine;

namespace {

// A camera at the origin looking along +z on a square screen: 90 degrees wide and tall, so at
// distance d the view spans -d..d on x and y. Near 1, far 100.
struct FrustumRig : testing::Test {
    // The references below are built from the scene, and members are initialised in the order of
    // declaration, so the scene has to come first.
    Scene scene;
    GameObject& object = scene.CreateObject("camera");
    Camera& camera = object.AddComponent<Camera>();
    FrustumRig() {
        scene.input().SetScreenSize(500, 500);
        camera.fieldOfView = 90;
        camera.nearClip = 1;
        camera.farClip = 100;
        camera.orthographicSize = 2;
        scene.Load();
    }
};

struct BoxCase {
    const char* what;
    glm::vec3 center, extents;
    bool visible;
};

void ExpectVisibility(const FrustumPlanes& frustum, const std::vector<BoxCase>& cases) {
    for (const BoxCase& c : cases)
        EXPECT_EQ(TestPlanesAABB(frustum, Bounds{c.center, c.extents}), c.visible) << c.what;
}

}  // namespace

// The side planes lean at 45 degrees. The centre at x 12.5, z 10 lies 2.5 / 1.414 = 1.77 outside
// the right plane, and extents of 1 reach (1 + 1) / 1.414 = 1.41 towards it, so that box misses.
// At y 10.9 the centre is 0.64 outside the top plane, so that box reaches in.
TEST_F(FrustumRig, PerspectiveBoxesInPartlyInAndOut) {
    ExpectVisibility(camera.frustumPlanes(),
                     {
                         {"wholly inside", {0, 0, 10}, {1, 1, 1}, true},
                         {"partly past the left edge", {-10.5f, 0, 10}, {1, 1, 1}, true},
                         {"partly past the top edge", {0, 10.9f, 10}, {1, 1, 1}, true},
                         {"just outside the right edge", {12.5f, 0, 10}, {1, 1, 1}, false},
                         {"far to the left", {-30, 0, 10}, {1, 1, 1}, false},
                         {"behind the camera", {0, 0, -5}, {1, 1, 1}, false},
                         {"before the near plane", {0, 0, 0.5f}, {0.2f, 0.2f, 0.2f}, false},
                         {"across the near plane", {0, 0, 1}, {0.2f, 0.2f, 0.2f}, true},
                         {"across the far plane", {0, 0, 100.5f}, {1, 1, 1}, true},
                         {"beyond the far plane", {0, 0, 102}, {1, 1, 1}, false},
                         {"around the whole view", {0, 0, 50}, {500, 500, 500}, true},
                         {"a flat box in view", {0, 0, 10}, {3, 0, 3}, true},
                     });
}

TEST_F(FrustumRig, OrthographicBoxesInPartlyInAndOut) {
    // The orthographic size of 2 is half the height and the screen is square, so the view spans
    // -2..2 at any depth. At x 2.5 with extent 0.6 the box starts at 1.9 and is seen; at 3 with
    // 0.5 it starts at 2.5 and is not.
    camera.orthographic = true;
    ExpectVisibility(camera.frustumPlanes(),
                     {
                         {"wholly inside", {0, 0, 10}, {1, 1, 1}, true},
                         {"partly past the right edge", {2.5f, 0, 10}, {0.6f, 0.6f, 0.6f}, true},
                         {"just past the right edge", {3, 0, 10}, {0.5f, 0.5f, 0.5f}, false},
                         {"partly below the bottom edge", {0, -2.4f, 50}, {0.5f, 0.5f, 0.5f}, true},
                         {"the width does not grow with distance", {8, 0, 90}, {1, 1, 1}, false},
                     });
}

TEST_F(FrustumRig, PlanesFaceInwardInTheirNamedOrder) {
    object.transform().SetPosition({3, 4, 5});
    object.transform().SetEulerAngles({15, -40, 25});
    const Transform& place = object.transform();
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        FrustumPlanes frustum = camera.frustumPlanes();
        // Between the clip distances 1 and 100 on the view axis, so inside all the planes in both
        // projections.
        glm::vec3 middle = place.position() + place.forward() * 50.0f;
        for (const Plane& plane : frustum.planes) {
            EXPECT_NEAR(glm::length(plane.normal), 1.0f, 1e-5f);
            EXPECT_GT(plane.GetDistanceToPoint(middle), 0.0f);
        }
        // An inward normal on the left plane points right, so swapped planes fail here even when
        // the loop above passes.
        EXPECT_GT(glm::dot(frustum[FrustumPlanes::Left].normal, place.right()), 0.0f);
        EXPECT_LT(glm::dot(frustum[FrustumPlanes::Right].normal, place.right()), 0.0f);
        EXPECT_GT(glm::dot(frustum[FrustumPlanes::Bottom].normal, place.up()), 0.0f);
        EXPECT_LT(glm::dot(frustum[FrustumPlanes::Top].normal, place.up()), 0.0f);
        glm::vec3 eye = place.position();
        EXPECT_NEAR(frustum[FrustumPlanes::Near].GetDistanceToPoint(eye), -1.0f, 1e-4f);
        EXPECT_NEAR(frustum[FrustumPlanes::Far].GetDistanceToPoint(eye), 100.0f, 1e-3f);
    }
}

TEST_F(FrustumRig, ATurnedCameraSeesWhatLiesAlongItsForward) {
    // This pitch takes +z to -y, so the box 10 below is now straight ahead and the one at z 10 is
    // off to the side.
    object.transform().SetEulerAngles({90, 0, 0});  // looking down
    FrustumPlanes frustum = camera.frustumPlanes();
    EXPECT_TRUE(TestPlanesAABB(frustum, Bounds{{0, -10, 0}, {1, 1, 1}}));
    EXPECT_FALSE(TestPlanesAABB(frustum, Bounds{{0, 0, 10}, {1, 1, 1}}));
}
