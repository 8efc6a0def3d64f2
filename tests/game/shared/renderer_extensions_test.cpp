/*
 * Places boxes around an orthographic camera and checks that IsVisibleFrom accepts a renderer as
 * soon as part of its box is in view, and rejects it beyond the edge or behind the camera.
 */
#include "game/shared/renderer_extensions.h"

#include <gtest/gtest.h>

#include "engine/present/mesh.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"

using namespace engine;

namespace {

struct VisibilityTest : ::testing::Test {
    Scene scene;
    Camera* camera = nullptr;

    void SetUp() override {
        // The aspect 540 / 960 is 0.5625; times the half height of 2 it gives the half width of
        // 1.125 that the cases rely on.
        scene.input().SetScreenSize(540, 960);
        auto& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 2;  // sees y in [-2, 2], x in [-1.125, 1.125]
        cameraObject.transform().SetPosition({0, 0, -10});
        scene.Load();
    }

    MeshRenderer& UnitBoxAt(glm::vec3 position) {
        auto& object = scene.CreateObject("box");
        object.transform().SetPosition(position);
        object.AddComponent<MeshFilter>().SetMesh(std::make_shared<Mesh>(Mesh::Box()));
        return object.AddComponent<MeshRenderer>();
    }
};

}  // namespace

TEST_F(VisibilityTest, WholePartlyAndNotInView) {
    struct Case {
        const char* name;
        glm::vec3 position;
        bool visible;
    };
    // The box reaches half a unit to each side. At x 1.4 its left face is at 0.9, inside 1.125; at
    // 1.7 it is at 1.2, outside.
    for (const Case& c :
         {Case{"centre", {0, 0, 0}, true}, Case{"half over the right edge", {1.4f, 0, 0}, true},
          Case{"just beyond the right edge", {1.7f, 0, 0}, false},
          Case{"half over the top", {0, 2.3f, 0}, true},
          Case{"behind the camera", {0, 0, -20}, false}}) {
        EXPECT_EQ(game::RendererExtensions::IsVisibleFrom(UnitBoxAt(c.position), *camera),
                  c.visible)
            << c.name;
    }
}
