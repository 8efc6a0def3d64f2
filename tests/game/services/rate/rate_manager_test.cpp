#include "game/services/rate/rate_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/scene/game_test_scene.h"

using namespace testing_support;

using RateManagerTest = GameTest;

TEST_F(RateManagerTest, EachRequestAnnouncesItselfAndEndsOnItsOwn) {
    GameTestScene run(Levels(1));
    game::RateManager& rate = *run.game().rateManager();
    ASSERT_EQ(&game::RateManager::Instance(), &rate) << "the scene's instance is the one found";

    engine::RoutineId first = rate.StartRoutine(rate.ShowRateUI());
    engine::RoutineId second = rate.StartRoutine(rate.ShowRateUI());
    run.Frames(1);

    std::vector<std::string> lines = log->Texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Review Requested"), 2);
    EXPECT_FALSE(rate.IsRoutineRunning(first));
    EXPECT_FALSE(rate.IsRoutineRunning(second));
}
