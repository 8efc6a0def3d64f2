/*
 * Checks which virtual camera drives the camera tagged as main, and when. The rig makes one main
 * camera and adds virtual ones; running a scene frame picks one and copies its placement and lens
 * to the main camera. The checks therefore come after a frame, except one that shows a change has
 * not arrived yet.
 */
#include "engine/space/virtual_camera_system.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "engine/space/virtual_camera.h"

using namespace engine;

namespace {

struct VirtualCameraRig : testing::Test {
    Scene scene;
    // Its initialiser uses the scene, so the scene must be declared before it.
    Camera& mainCamera = MakeMainCamera();

    Camera& MakeMainCamera() {
        GameObject& object = scene.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        return object.AddComponent<Camera>();
    }
    VirtualCamera& MakeVirtual(const char* name, int priority, glm::vec3 position, float fov) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles({30, 0, 0});
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        // Priority and lens are set after the component is added, so the tests need them to be
        // read at the frame and not when the component is added.
        camera.priority = priority;
        camera.lens.fieldOfView = fov;
        return camera;
    }
};

}  // namespace

TEST_F(VirtualCameraRig, TheHighestPriorityActiveVirtualCameraDrivesTheMainCamera) {
    MakeVirtual("low", 5, {0, 1, 0}, 40);
    VirtualCamera& high = MakeVirtual("high", 20, {0, 8, -3}, 55);
    high.lens.orthographicSize = 7;
    high.lens.nearClip = 0.1f;
    high.lens.farClip = 50;
    scene.Frame(1.0 / 60);

    EXPECT_EQ(mainCamera.transform().position(), glm::vec3(0, 8, -3));
    glm::vec3 forward = mainCamera.transform().forward();
    EXPECT_NEAR(glm::dot(forward, high.transform().forward()), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(mainCamera.fieldOfView, 55);
    EXPECT_FLOAT_EQ(mainCamera.orthographicSize, 7);
    EXPECT_FLOAT_EQ(mainCamera.nearClip, 0.1f);
    EXPECT_FLOAT_EQ(mainCamera.farClip, 50);
    EXPECT_FALSE(mainCamera.orthographic) << "the projection kind stays the camera's own";

    // With the winner inactive, the next frame falls back to priority 5, which brings its own lens
    // and position along.
    high.gameObject().SetActive(false);
    scene.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(mainCamera.fieldOfView, 40);
    EXPECT_EQ(mainCamera.transform().position(), glm::vec3(0, 1, 0));
}

TEST_F(VirtualCameraRig, LensChangesReachTheMainCameraAtTheNextLateFrame) {
    VirtualCamera& only = MakeVirtual("only", 10, {0, 0, 0}, 60);
    scene.Frame(1.0 / 60);
    only.lens.fieldOfView += 0.1f;
    // Still the old value, because the new one is copied over during a frame.
    EXPECT_FLOAT_EQ(mainCamera.fieldOfView, 60);
    scene.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(mainCamera.fieldOfView, 60.1f);
}

TEST_F(VirtualCameraRig, AmongEqualPrioritiesTheLastEnabledWins) {
    VirtualCamera& first = MakeVirtual("first", 10, {1, 0, 0}, 30);
    MakeVirtual("second", 10, {2, 0, 0}, 35);
    scene.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(mainCamera.fieldOfView, 35);
    // Switching it off and on makes it the last enabled, so the tie at priority 10 now goes to it
    // instead of the second one.
    first.SetEnabled(false);
    first.SetEnabled(true);
    scene.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(mainCamera.fieldOfView, 30);
    EXPECT_EQ(scene.GetSystem<VirtualCameraSystem>().live(), &first);
}

TEST_F(VirtualCameraRig, WithoutAMainCameraNothingIsDriven) {
    // Taking the tag away leaves the scene without a main camera. The 60 and the zero position
    // below are the values it started with, as this test sets neither.
    mainCamera.gameObject().SetTag("Untagged");
    MakeVirtual("only", 10, {4, 0, 0}, 20);
    scene.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(mainCamera.fieldOfView, 60);
    EXPECT_EQ(mainCamera.transform().position(), glm::vec3(0));
}
