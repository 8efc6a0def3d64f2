/*
 * Casts rays into small scenes built by hand and checks which object they meet. Each test places
 * named colliders, loads the scene and compares hit names, with HitName giving "nothing" for a
 * miss. No test advances a frame, so a ray must see the present position, shape, layer and enabled
 * state without a physics step to refresh them. The last test also ties the camera's projection to
 * the raycast.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"

using namespace engine;

namespace {

struct RaycastRig : testing::Test {
    Scene scene;
    // Bound from scene, so it must stay declared after it: members are initialised in declaration
    // order.
    PhysicsWorld& world = scene.GetSystem<PhysicsWorld>();

    SphereCollider& Sphere(const std::string& name, glm::vec3 at, float radius,
                           bool trigger = false) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        auto& collider = object.AddComponent<SphereCollider>();
        collider.SetRadius(radius);
        collider.SetIsTrigger(trigger);
        return collider;
    }
    BoxCollider& Box(const std::string& name, glm::vec3 at, glm::vec3 size) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        auto& collider = object.AddComponent<BoxCollider>();
        collider.SetSize(size);
        return collider;
    }
    // A miss returns before hit is read, so gameObject is followed only after a successful cast.
    std::string HitName(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = PhysicsWorld::kAllLayers) {
        RaycastHit hit;
        if (!world.Raycast(ray, hit, maxDistance, layerMask)) return "nothing";
        return hit.gameObject->name();
    }
};

const Ray kAlongZ({0, 0, 0}, {0, 0, 1});

}  // namespace

TEST_F(RaycastRig, HitsTheNearestColliderWhateverTheOrderTheyWereMade) {
    Sphere("far", {0, 0, 9}, 0.5f);
    Box("wall", {0, 0, 30}, {100, 100, 1});  // large: kept off the grid
    // Its centre is 0.3 off the ray and its radius 0.5, so the ray enters sqrt(0.25 - 0.09) = 0.4
    // before the centre, at z 3.6.
    Sphere("near", {0.3f, 0, 4}, 0.5f);
    Sphere("beside", {3, 0, 2}, 0.5f);
    scene.Load();

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject->name(), "near");
    EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<SphereCollider>());
    EXPECT_NEAR(hit.distance, 4.0f - 0.4f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 3.6f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 0.0f, 1e-6f);
    // This ray starts at the centre of "far" and beyond "near", which leaves the wall's front face
    // at z 29.5.
    EXPECT_EQ(HitName(Ray({0, 0, 9}, {0, 0, 1})), "wall") << "a ray starting inside skips it";
    EXPECT_EQ(HitName(Ray({0, 0, 29}, {0, 0, -1})), "far");
}

TEST_F(RaycastRig, TriggersAreHitAndLayersReachAndEnablingFilter) {
    SphereCollider& trigger = Sphere("trigger", {0, 0, 3}, 0.5f, true);
    SphereCollider& solid = Sphere("solid", {0, 0, 6}, 0.5f);
    solid.gameObject().SetLayer(4);
    scene.Load();

    EXPECT_EQ(HitName(kAlongZ), "trigger");
    trigger.gameObject().SetLayer(2);
    EXPECT_EQ(HitName(kAlongZ, std::numeric_limits<float>::infinity(), 1 << 4), "solid");
    // The trigger is now on layer 2 and the solid on layer 4, so a mask with just bit 0 matches
    // neither.
    EXPECT_EQ(HitName(kAlongZ, std::numeric_limits<float>::infinity(), 1 << 0), "nothing");
    // The trigger's surface begins at 3 - 0.5 = 2.5, just past this limit.
    EXPECT_EQ(HitName(kAlongZ, 2.4f), "nothing") << "beyond the reach";
    trigger.SetEnabled(false);
    EXPECT_EQ(HitName(kAlongZ), "solid");
    solid.gameObject().SetActive(false);
    EXPECT_EQ(HitName(kAlongZ), "nothing");
}

TEST_F(RaycastRig, SeesCollidersWhereTheyAreNowNotAtTheLastStep) {
    SphereCollider& ball = Sphere("ball", {5, 0, 3}, 0.5f);
    scene.Load();
    EXPECT_EQ(HitName(kAlongZ), "nothing");
    ball.transform().SetPosition({0, 0, 3});
    EXPECT_EQ(HitName(kAlongZ), "ball");
    // With the old radius of 0.5 the ball would still cover the ray from x 0.2, so the miss shows
    // that the new radius counts as well as the new position.
    ball.SetRadius(0.01f);
    ball.transform().SetPosition({0.2f, 0, 3});
    EXPECT_EQ(HitName(kAlongZ), "nothing");
}

TEST_F(RaycastRig, PointerRayThroughAnOrthographicCameraFindsThePinUnderIt) {
    // A 32 x 32 board of pins on the ground and a camera above it looking down.
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 32; ++column)
            Sphere("pin " + std::to_string(row) + "," + std::to_string(column),
                   {column * 0.25f, 0, row * 0.25f}, 0.1f, true);
    GameObject& eye = scene.CreateObject("camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({4, 20, 4});
    eye.transform().SetEulerAngles({90, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 4;
    scene.input().SetScreenSize(500, 500);
    scene.Load();

    for (bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        // The target is a pin's centre: 2.0 / 0.25 is row 8 and 5.25 / 0.25 is column 21.
        glm::vec3 screen = Camera::main(scene)->WorldToScreenPoint({5.25f, 0, 2.0f});
        EXPECT_EQ(HitName(camera.ScreenPointToRay(glm::vec2(screen))), "pin 8,21") << orthographic;
    }
    // The loop leaves the camera in perspective mode, so this corner ray is a perspective one.
    EXPECT_EQ(HitName(camera.ScreenPointToRay({0, 0})), "nothing") << "off the board";
}
