/*
 * Builds a game scene and checks that its A/B manager is the shared instance and names the variant
 * "control" after one frame.
 */
#include "game/ads/remote/ga_ab_manager.h"

#include <gtest/gtest.h>

#include "game/scene/game_test_scene.h"

using namespace testing_support;

TEST(GA_AB_Manager, EveryPlayerIsInTheControlVariant) {
    GameTestScene run(GameTest::Levels(1));
    game::GA_AB_Manager& ab = *run.game().abManager();
    ASSERT_EQ(&game::GA_AB_Manager::Instance(), &ab);
    run.Frames(1);
    EXPECT_EQ(ab.currentABName, "control");
}
