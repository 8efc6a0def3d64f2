/*
 * Checks a camera's mapping between screen points, viewport points, world rays and clip space, in
 * both perspective and orthographic mode. The fixture places one turned camera in a loaded scene,
 * so a mix-up between world axes and camera axes changes the results. Expected rays are built from
 * the camera's own forward, up and right, and the mappings are also checked against one another. A
 * last test covers which camera counts as the main one.
 */
#include "engine/space/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "support/test_support.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

// A camera at (1, 2, 3) turned so that its forward, up and right are not the world axes.
struct CameraRig : testing::Test {
    Scene scene;
    GameObject& object = scene.CreateObject("camera");
    Camera& camera = object.AddComponent<Camera>();
    CameraRig() {
        // A width of 800 over a height of 400 gives an aspect of 2, which the expected values
        // below use as a factor on the right axis.
        scene.input().SetScreenSize(800, 400);
        object.transform().SetPosition({1, 2, 3});
        object.transform().SetEulerAngles({20, 35, 10});
        camera.fieldOfView = 90;
        camera.nearClip = 0.5f;
        camera.orthographicSize = 3;
        scene.Load();
    }
    const Transform& place() const { return object.transform(); }
};

}  // namespace

TEST_F(CameraRig, ScreenCentreGivesTheForwardRayFromTheNearPlane) {
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        Ray ray = camera.ScreenPointToRay({400, 200});
        ExpectNear(ray.direction(), place().forward(), 1e-4f);
        // The ray starts on the near plane, 0.5 along forward, not at the camera's position.
        ExpectNear(ray.origin(), place().position() + place().forward() * 0.5f, 1e-4f);
    }
}

TEST_F(CameraRig, PerspectiveEdgesAreHalfTheFieldOfViewOffForward) {
    // 90 degrees tall on a 2:1 screen: the top edge is 45 degrees up, the right edge
    // atan(2) across.
    Ray top = camera.ScreenPointToRay({400, 400});
    // Half of 90 degrees is 45, whose tangent is 1, so the top edge leans by one full up vector
    // for each forward vector.
    ExpectNear(top.direction(), glm::normalize(place().forward() + place().up()), 1e-4f);
    Ray right = camera.ScreenPointToRay({800, 200});
    ExpectNear(right.direction(), glm::normalize(place().forward() + place().right() * 2.0f),
               1e-4f);
    Ray lowerLeft = camera.ScreenPointToRay({0, 0});
    // The corner combines both edges: 2 to the left for the aspect and 1 down, normalised
    // together.
    ExpectNear(lowerLeft.direction(),
               glm::normalize(place().forward() - place().right() * 2.0f - place().up()), 1e-4f);
}

TEST_F(CameraRig, OrthographicRaysAreParallelAndSpanTheOrthographicSize) {
    camera.orthographic = true;
    Ray upperRight = camera.ScreenPointToRay({800, 400});
    ExpectNear(upperRight.direction(), place().forward(), 1e-4f);
    // Half height 3, half width 3 * 2.
    ExpectNear(upperRight.origin(),
               place().position() + place().forward() * 0.5f + place().right() * 6.0f +
                   place().up() * 3.0f,
               1e-4f);
    Ray quarter = camera.ViewportPointToRay({0.25f, 0.5f});
    // A quarter of the way across is (0.25 - 0.5) * 2 = -0.5 of the half width 6, so 3 to the
    // left. The height of 0.5 is the middle and adds nothing.
    ExpectNear(quarter.origin(),
               place().position() + place().forward() * 0.5f - place().right() * 3.0f, 1e-4f);
}

TEST_F(CameraRig, WorldToScreenPointInvertsScreenPointToRay) {
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(123, 321), glm::vec2(800, 17)}) {
            SCOPED_TRACE(testing::Message() << orthographic << " " << pixel.x << "," << pixel.y);
            // Any point along the ray must project back to the same pixel. Depth is not compared,
            // because away from the centre 7 along a perspective ray is less than 7 along forward.
            glm::vec3 world = camera.ScreenPointToRay(pixel).GetPoint(7);
            glm::vec3 screen = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(screen.x, pixel.x, 1e-2f);
            EXPECT_NEAR(screen.y, pixel.y, 1e-2f);
        }
    }
}

TEST_F(CameraRig, WorldToScreenPointDepthIsTheDistanceAlongForward) {
    glm::vec3 ahead = place().position() + place().forward() * 4.0f;
    ExpectNear(camera.WorldToScreenPoint(ahead), {400, 200, 4}, 1e-4f);
    glm::vec3 behind = place().position() - place().forward() * 2.0f;
    // Points behind the camera keep a negative depth, so a caller can tell them from points in
    // front.
    EXPECT_NEAR(camera.WorldToScreenPoint(behind).z, -2.0f, 1e-4f);
}

TEST_F(CameraRig, AspectFollowsTheScreenSize) {
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    scene.input().SetScreenSize(540, 960);
    EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
    // The middle of the right edge after the resize. The field of view is vertical, so only the
    // sideways lean changes, from 2 to 540 / 960 = 0.5625.
    Ray right = camera.ScreenPointToRay({540, 480});
    ExpectNear(right.direction(),
               glm::normalize(place().forward() + place().right() * (540.0f / 960.0f)), 1e-4f);
}

TEST_F(CameraRig, ProjectionMatrixAgreesWithTheViewportMapping) {
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        SCOPED_TRACE(orthographic);
        glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
        glm::vec3 world = camera.ViewportPointToRay({0.3f, 0.8f}).GetPoint(10);
        glm::vec4 clip = viewProjection * glm::vec4(world, 1);
        // The perspective matrix leaves a w that varies with depth, so the division is needed
        // before comparing; in orthographic mode w is 1.
        glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // Viewport coordinates run from 0 to 1 and these from -1 to 1, so 0.3 becomes -0.4 and,
        // below, 0.8 becomes 0.6.
        EXPECT_NEAR(ndc.x, 0.3f * 2 - 1, 1e-4f);
        EXPECT_NEAR(ndc.y, 0.8f * 2 - 1, 1e-4f);
        glm::vec3 onNearPlane = camera.ScreenPointToRay({5, 5}).origin();
        glm::vec4 nearPoint = viewProjection * glm::vec4(onNearPlane, 1);
        EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f) << "depth -1 at the near plane";
    }
}

TEST(CameraMain, IsTheFirstActiveEnabledCameraTaggedMainCamera) {
    Scene scene;
    GameObject& untagged = scene.CreateObject("untagged");
    // First in the scene and enabled after the load, but without the tag, so it must never be
    // chosen.
    untagged.AddComponent<Camera>();
    GameObject& first = scene.CreateObject("first");
    first.SetTag("MainCamera");
    Camera& firstCamera = first.AddComponent<Camera>();
    GameObject& second = scene.CreateObject("second");
    second.SetTag("MainCamera");
    Camera& secondCamera = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(scene), nullptr) << "nothing is enabled before the scene loads";
    scene.Load();

    EXPECT_EQ(Camera::main(scene), &firstCamera);
    firstCamera.SetEnabled(false);
    EXPECT_EQ(Camera::main(scene), &secondCamera);
    firstCamera.SetEnabled(true);
    EXPECT_EQ(Camera::main(scene), &firstCamera) << "scene order, not the order of enabling";
    // Deactivating the object rules its camera out just as disabling the camera did, although the
    // camera itself is still enabled.
    first.SetActive(false);
    EXPECT_EQ(Camera::main(scene), &secondCamera);
    second.SetTag("Untagged");
    EXPECT_EQ(Camera::main(scene), nullptr);
}
