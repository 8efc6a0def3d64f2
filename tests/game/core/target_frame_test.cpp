/*
 * Checks that the TargetFrame component keeps the application's target frame rate at 60 or above,
 * first on bare scenes with nothing else in them, then in the game scene. The rate is shared state
 * in the scene's AppFrameRate system, which the tests set and read back around single frames.
 */
#include "game/core/target_frame.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/time/app_frame_rate.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;

namespace {

int TargetOf(engine::Scene& scene) {
    return scene.GetSystem<engine::AppFrameRate>().targetFrameRate();
}

TEST(TargetFrameTest, ATargetBelow60IsRaisedTo60InTheFirstFrameAndAHigherOneIsLeftAlone) {
    struct Case {
        int platform, expected;
    };
    // 59 and 60 sit on either side of the floor; 120 and 144 show that it does not act as a cap.
    const Case cases[] = {
        {engine::AppFrameRate::kPlatformDefault, 60},
        {0, 60},
        {30, 60},
        {59, 60},
        {60, 60},
        {120, 120},
        {144, 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        engine::Scene scene;
        scene.GetSystem<engine::AppFrameRate>().SetTargetFrameRate(c.platform);
        scene.CreateObject("TargetFrame").AddComponent<game::TargetFrame>();
        scene.Load();
        scene.Frame(1.0 / 60);
        EXPECT_EQ(TargetOf(scene), c.expected);
    }
}

TEST(TargetFrameTest, ATargetLoweredLaterIsRaisedAgainAtTheNextFrame) {
    engine::Scene scene;
    scene.CreateObject("TargetFrame").AddComponent<game::TargetFrame>();
    scene.Load();
    scene.Frame(1.0 / 60);
    // Lowered after a frame has already run, so a component that corrected the rate only once at
    // the start would leave it at 24.
    scene.GetSystem<engine::AppFrameRate>().SetTargetFrameRate(24);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(TargetOf(scene), 60);
}

struct TargetFrameInTheGameTest : GameTest {};

TEST_F(TargetFrameInTheGameTest, TheGameSceneHoldsTheFloorFromItsFirstFrame) {
    // The test scene starts on the platform's default, as the headless runner does.
    GameTestScene run(Levels(1));
    EXPECT_EQ(TargetOf(run.scene()), 60);
}

}  // namespace
