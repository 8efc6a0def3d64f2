/*
 * Checks how renderers share and copy materials, and how they work out their bounds in world
 * space. The material tests set a shared material, go through material() to get a private copy,
 * and then look at both sides to see which one a change reached. The bounds tests place objects in
 * a scene and compare centre and half-size with values worked out by hand. Pins made by the
 * fixture share one mesh and one material, so a leak from one pin to another would show.
 */
#include "engine/present/renderer.h"

#include <gtest/gtest.h>

#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/present/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "support/test_support.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

class RendererTest : public ::testing::Test {
protected:
    MeshRenderer& MakePin(const std::string& name) {
        GameObject& object = scene.CreateObject(name);
        object.AddComponent<MeshFilter>(mesh);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(pinMaterial);
        return renderer;
    }

    Scene scene;
    std::shared_ptr<const Mesh> mesh = std::make_shared<Mesh>(Mesh::Box({1, 2, 4}));
    std::shared_ptr<Material> pinMaterial = std::make_shared<Material>("Pin", Color::White());
};

TEST_F(RendererTest, SharedMaterialChangesReachEveryRenderer) {
    MeshRenderer& first = MakePin("first");
    MeshRenderer& second = MakePin("second");

    first.sharedMaterial()->SetColor(Color::Red());

    EXPECT_EQ(second.sharedMaterial()->color(), Color::Red());
    EXPECT_EQ(first.sharedMaterial(), second.sharedMaterial());
    EXPECT_FALSE(first.hasOwnMaterial());
}

TEST_F(RendererTest, MaterialMakesOneOwnCopyOnFirstAccess) {
    MeshRenderer& first = MakePin("first");
    MeshRenderer& second = MakePin("second");
    pinMaterial->SetInt("_FadeEffect", 0);

    // The first call to material() replaces the shared material in this slot with a copy. From
    // here on sharedMaterial() on this renderer returns the copy too, while the second pin stays
    // on the original.
    Material& own = first.material();
    own.SetColor(Color::Green());
    own.SetInt("_FadeEffect", 1);

    EXPECT_EQ(&first.material(), &own);  // later calls return the same copy
    EXPECT_TRUE(first.hasOwnMaterial());
    EXPECT_EQ(first.sharedMaterial().get(), &own);
    EXPECT_EQ(own.name(), "Pin");
    EXPECT_EQ(pinMaterial->color(), Color::White());
    EXPECT_EQ(pinMaterial->GetInt("_FadeEffect"), 0);
    EXPECT_EQ(second.sharedMaterial(), pinMaterial);
    // The copy no longer follows the shared material.
    pinMaterial->SetColor(Color::Blue());
    EXPECT_EQ(first.material().color(), Color::Green());
}

TEST_F(RendererTest, SettingASharedMaterialDropsTheOwnCopy) {
    MeshRenderer& pin = MakePin("pin");
    pin.material().SetColor(Color::Green());
    auto other = std::make_shared<Material>("Other", Color::Red());

    pin.SetSharedMaterial(other);

    EXPECT_FALSE(pin.hasOwnMaterial());
    EXPECT_EQ(pin.sharedMaterial(), other);
    // Calling material() here makes a new copy, this time of the other material, so the address
    // differs but the colour is its red. The earlier green copy is gone.
    EXPECT_NE(&pin.material(), other.get());
    EXPECT_EQ(pin.material().color(), Color::Red());
}

TEST_F(RendererTest, MaterialSlotsAreSeparate) {
    GameObject& object = scene.CreateObject("two-tone");
    auto& renderer = object.AddComponent<MeshRenderer>();
    auto body = std::make_shared<Material>("Body");
    auto rim = std::make_shared<Material>("Rim");
    renderer.SetSharedMaterials({body, rim});

    renderer.material(1).SetColor(Color::Red());

    EXPECT_EQ(renderer.materialCount(), 2u);
    EXPECT_EQ(renderer.sharedMaterial(0), body);
    EXPECT_TRUE(renderer.hasOwnMaterial(1));
    EXPECT_EQ(rim->color(), Color::White());
    // Reading a slot past the end gives null and adds no slots.
    EXPECT_EQ(renderer.sharedMaterial(5), nullptr);
    // An empty slot gets a fresh default material.
    EXPECT_EQ(renderer.material(3).color(), Color::White());
    // Asking for slot 3 grew the list from two slots to four, so material() on a high index
    // changes the count, unlike sharedMaterial().
    EXPECT_EQ(renderer.materialCount(), 4u);
}

TEST_F(RendererTest, WorldBoundsFollowTheTransform) {
    MeshRenderer& pin = MakePin("pin");
    GameObject& board = scene.CreateObject("board");
    board.transform().SetPosition({10, 0, 0});
    board.transform().SetLocalScale(glm::vec3(2));
    pin.gameObject().SetParent(&board, false);
    pin.transform().SetLocalPosition({1, 0, 0});
    // A quarter turn about x swaps the box's y and z extents.
    pin.transform().SetLocalEulerAngles({90, 0, 0});

    // The centre is 10 + 2 * 1 = 12 on x, because the board's scale also stretches the pin's local
    // offset. The 1 x 2 x 4 box has half-sizes 0.5, 1, 2, which the scale doubles to 1, 2, 4 and
    // the turn reorders to 1, 4, 2.
    Bounds bounds = pin.worldBounds();

    ExpectNear(bounds.center, {12, 0, 0});
    ExpectNear(bounds.extents, {1, 4, 2});
}

TEST_F(RendererTest, WorldBoundsWithoutMeshSitAtThePosition) {
    GameObject& object = scene.CreateObject("bare");
    auto& renderer = object.AddComponent<MeshRenderer>();
    object.transform().SetPosition({1, 2, 3});
    ExpectNear(renderer.worldBounds().center, {1, 2, 3});
    ExpectNear(renderer.worldBounds().extents, {0, 0, 0});
}

TEST_F(RendererTest, SpriteBoundsAreItsRectangle) {
    GameObject& arrow = scene.CreateObject("arrow");
    auto& sprite = arrow.AddComponent<SpriteRenderer>("arrow", glm::vec2(2, 1));
    arrow.transform().SetPosition({0, 1, 0});
    // The 2 x 1 sprite has half-sizes 1 and 0.5. A quarter turn about z swaps them, and the flat z
    // extent stays 0.
    arrow.transform().SetEulerAngles({0, 0, 90});
    ExpectNear(sprite.worldBounds().center, {0, 1, 0});
    ExpectNear(sprite.worldBounds().extents, {0.5f, 1, 0});
}

}  // namespace
}  // namespace engine
