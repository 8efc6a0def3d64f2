/*
 * Drives the on-screen joystick with a simulated pointer and checks the stick value, the handle
 * and the base. A drag sets the stick; one beyond the rim also draws the base after the finger,
 * step by step, until release puts the base back at rest. The fixture builds the joystick alone on
 * a canvas, lets it settle, then records its rest position and radius, from which the tests work
 * out finger positions in screen pixels. The last test repeats a half-radius drag on the full game
 * scene, with and without the setting that shows the joystick.
 */
#include "game/ui/joystick/joystick_move.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/present/canvas_scaler.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/screen_parts.h"
#include "game/ui/joystick/joystick_kit.h"

namespace {

using game::JoystickMove;

constexpr double kStep = 0.02;  // one physics step a frame

// The kit's joystick on a canvas scaled to a 540 x 960 screen (half the canvas's units), so a
// mix-up of canvas units and pixels shows; frames of one physics step each.
struct JoystickMoveTest : ::testing::Test {
    engine::Scene scene;
    game::ScreenParts parts{scene};
    engine::GameObject& root = scene.CreateObject("Canvas");
    engine::GameObject& host = scene.CreateObject("Host");
    JoystickMove* joystick = nullptr;
    std::vector<glm::vec2> published;
    // Declared after the scene and the published list, so it is destroyed before them and its
    // callback cannot reach a list that is gone.
    engine::Subscription subscription;
    glm::vec2 rest{0, 0};
    float radius = 0;

    void SetUp() override {
        // 540/1080 and 960/1920 are both 0.5, so the canvas scale is the same whichever side the
        // scaler matches.
        root.AddComponent<engine::CanvasScaler>(glm::vec2(1080, 1920), 1.0f);
        scene.input().SetScreenSize(540, 960);
        game::ScreenSite site{parts, root, host};
        joystick = &game::JoystickKit::BuildScreen(site);
        // The tests need touches to land, so the area is switched on here, before the scene loads,
        // rather than through a setting.
        joystick->area->SetActive(true);
        scene.Load();
        Frames(3);  // the drift routine's first passes record the rest position
        subscription = joystick->inputVector().Subscribe(
            [this](const glm::vec2& value) { published.push_back(value); });
        // Read only after the settling frames; every finger position and expected base position
        // below is worked out from these two.
        rest = joystick->joystickPosition;
        radius = joystick->Radius();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(kStep);
    }
    // The finger goes down at the base's rest position and, a frame later, moves by `radii`
    // base radii.
    glm::vec2 DragBy(glm::vec2 radii) {
        scene.input().PressPointer(rest);
        // The press gets a frame of its own, so the joystick sees the finger go down at rest
        // before it sees it move. With a radius of 60, a drag of {0, 3} ends 180 pixels above the
        // rest position.
        Frames(1);
        const glm::vec2 finger = rest + radii * radius;
        scene.input().MovePointer(finger);
        Frames(1);
        return finger;
    }
    void Release() {
        // Lets go where the pointer already is, so the release adds no movement of its own.
        scene.input().ReleasePointer(scene.input().mousePosition());
        Frames(1);
    }
    glm::vec2 stick() { return joystick->inputVector().Value(); }
    glm::vec2 HandleOffset() const {
        return joystick->HandleScreenPosition() - joystick->BaseScreenPosition();
    }
};

void ExpectNear(glm::vec2 got, glm::vec2 wanted, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, wanted.x, tolerance);
    EXPECT_NEAR(got.y, wanted.y, tolerance);
}

TEST_F(JoystickMoveTest, TheBaseRestsWhereItWasBuiltAndItsRadiusIsMeasuredOnTheScreen) {
    EXPECT_FLOAT_EQ(radius, 60) << "240 canvas units wide at half scale";
    ExpectNear(rest, {90, 282}, 0.01f);
    ExpectNear(joystick->BaseScreenPosition(), rest);
    ExpectNear(stick(), {0, 0});
}

TEST_F(JoystickMoveTest, ADragWithinTheRimIsItsShareOfTheRadiusAndBeyondItAUnitDirection) {
    struct Case {
        glm::vec2 radii;
        glm::vec2 stick;
    };
    // {3, 4} is 5 radii long, so it comes out as {3/5, 4/5}. {0.6, -0.8} is exactly one radius
    // long and must come through unchanged, which pins the border between the two rules.
    for (const Case c : {Case{{0.5f, 0}, {0.5f, 0}}, Case{{0, 3}, {0, 1}},
                         Case{{-2, 0}, {-1, 0}}, Case{{0.6f, -0.8f}, {0.6f, -0.8f}},
                         Case{{3, 4}, {0.6f, 0.8f}}}) {
        SCOPED_TRACE(testing::Message() << c.radii.x << ", " << c.radii.y);
        const glm::vec2 finger = DragBy(c.radii);
        ExpectNear(stick(), c.stick);
        EXPECT_TRUE(joystick->runMove);
        // The direction stays in pixels and is not cut at the rim, unlike the stick value.
        ExpectNear(joystick->direction, finger - rest, 1e-3f);
        // The handle stands the stick's share of the radius out: halfway for half a radius,
        // on the rim beyond it.
        ExpectNear(HandleOffset(), c.stick * radius, 1e-3f);
        EXPECT_EQ(published.back(), stick());
        Release();
    }
}

TEST_F(JoystickMoveTest, AFingerThreeRadiiUpDrawsTheBaseUpwardsEachPhysicsStepUntilTheHandleIsOnIt) {
    // The handle stops one radius out, so the gap to the finger starts at 2 radii, 120 pixels.
    // Each step closes a fifth and leaves 0.8 of it: 2, then 1.6, then 1.28 radii, which gives
    // moves of 24, 19.2 and 15.36 pixels.
    const glm::vec2 finger = DragBy({0, 3});
    ExpectNear(stick(), {0, 1});
    std::vector<float> heights{joystick->BaseScreenPosition().y};
    for (int step = 0; step < 3; ++step) {
        Frames(1);
        heights.push_back(joystick->BaseScreenPosition().y);
    }
    // Each step goes a fifth (10 x 0.02 s) of the way from the handle to the finger.
    EXPECT_NEAR(heights[1] - heights[0], 0.2f * 2 * radius, 1e-3f);
    EXPECT_NEAR(heights[2] - heights[1], 0.2f * 1.6f * radius, 1e-3f);
    EXPECT_NEAR(heights[3] - heights[2], 0.2f * 1.28f * radius, 1e-3f);
    EXPECT_FLOAT_EQ(joystick->BaseScreenPosition().x, rest.x) << "straight up";
    ExpectNear(joystick->joystickCenter, joystick->BaseScreenPosition());
    ExpectNear(stick(), {0, 1});

    // After this many steps at 0.8 each, the 120-pixel gap has shrunk far below the tolerance.
    Frames(200);
    ExpectNear(joystick->HandleScreenPosition(), finger, 0.01f);
}

TEST_F(JoystickMoveTest, ReleasingPutsTheBaseBackAtRestAndTheStickAtZero) {
    DragBy({0, 3});
    // Long enough for the base to climb nearly the whole 120 pixels, so the check below proves it
    // had really left its rest position before the release.
    Frames(20);
    ASSERT_GT(joystick->BaseScreenPosition().y, rest.y + radius);
    Release();
    ExpectNear(stick(), {0, 0});
    EXPECT_FALSE(joystick->runMove);
    ExpectNear(joystick->BaseScreenPosition(), rest);
    ExpectNear(HandleOffset(), {0, 0});
    Frames(10);
    SCOPED_TRACE("no drift after the release");
    ExpectNear(joystick->BaseScreenPosition(), rest);
    EXPECT_EQ(published.back(), glm::vec2(0, 0));
}

TEST_F(JoystickMoveTest, ANewTouchHeldStillStaysPutAfterADragBeyondTheRim) {
    DragBy({0, 3});
    Frames(5);
    Release();
    const glm::vec2 press{300, 450};
    scene.input().PressPointer(press);
    // The earlier drag pointed three radii up. If any of that outlived the release, the base would
    // drift away from the new press during these frames.
    Frames(10);
    ExpectNear(joystick->BaseScreenPosition(), press);
    ExpectNear(stick(), {0, 0});
    Release();
}

TEST_F(JoystickMoveTest, TheBaseJumpsToAPressAnywhereInItsAreaAndIgnoresPressesOutsideIt) {
    const glm::vec2 inside{400, 500};
    scene.input().PressPointer(inside);
    Frames(1);
    ExpectNear(joystick->BaseScreenPosition(), inside);
    ExpectNear(joystick->joystickCenter, inside);
    Release();

    const glm::vec2 outside{270, 900};  // the heads-up band, above the board's
    scene.input().PressPointer(outside);
    Frames(1);
    // Moving after the press shows that a touch begun outside stays ignored even when it is
    // dragged, not just at the moment it lands.
    scene.input().MovePointer(outside + glm::vec2(0, -100));
    Frames(1);
    EXPECT_FALSE(joystick->runMove);
    ExpectNear(joystick->BaseScreenPosition(), rest);
    ExpectNear(stick(), {0, 0});
    Release();
}

// On the real game scene: shown only under the developer setting.
using JoystickKitTest = testing_support::GameTest;

TEST_F(JoystickKitTest, TheJoystickIsShownAndTakesTouchesOnlyUnderTheDeveloperSetting) {
    // Each pass builds its own scene inside the loop body, so the first is gone before the second
    // is made.
    for (const bool setting : {false, true}) {
        SCOPED_TRACE(setting);
        testing_support::GameTestOptions options = Levels(2);
        // With the setting off the key is left out altogether, so that pass also covers the
        // default.
        if (setting) options.settings[game::JoystickKit::kShowSetting] = true;
        testing_support::GameTestScene test(std::move(options));
        test.Frames(3);
        // The component is expected in both passes; the setting decides only whether its area is
        // active.
        auto* joystick = test.scene().FindObjectOfType<JoystickMove>();
        ASSERT_NE(joystick, nullptr);
        EXPECT_EQ(joystick->area->activeInHierarchy(), setting);
        const glm::vec2 rest = joystick->BaseScreenPosition();
        test.scene().input().PressPointer(rest);
        test.Frames(1);
        // Half a radius to the right gives 0.5 when the joystick listens and 0 when it does not.
        test.scene().input().MovePointer(rest + glm::vec2(joystick->Radius() / 2, 0));
        test.Frames(1);
        EXPECT_EQ(joystick->runMove, setting);
        EXPECT_NEAR(joystick->Horizontal(), setting ? 0.5f : 0.0f, 1e-4f);
        test.ReleasePointer();
    }
}

}  // namespace
