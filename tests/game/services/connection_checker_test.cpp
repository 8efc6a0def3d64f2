/*
 * Checks that the instance found globally is the scene's own checker, and that a late subscriber
 * hears one value, online.
 */
#include "game/services/connection_checker.h"

#include <gtest/gtest.h>

#include "game/scene/game_test_scene.h"

using namespace testing_support;

TEST(ConnectionChecker, TheGameStartsOnlineAndTellsANewSubscriberAtOnce) {
    GameTestScene run(GameTest::Levels(1));
    game::ConnectionChecker& checker = *run.game().connectionChecker();
    ASSERT_EQ(&game::ConnectionChecker::Instance(), &checker);
    run.Frames(2);

    std::vector<bool> seen;
    // No frame runs after this, so the value must arrive during Subscribe itself.
    engine::Subscription watch =
        checker.connectionStatus.Subscribe([&](const bool& online) { seen.push_back(online); });
    EXPECT_EQ(seen, std::vector<bool>{true});
}
