#include "game/services/connection_checker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/reachability.h"
#include "engine/present/ui_button.h"
#include "game/ads/ad_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;

namespace {

// The game scene with the platform's reachability steered by the test, on quarter-second frames.
struct ConnectionCheckerTest : GameTest {
    GameTestScene run{Levels(1)};
    game::ConnectionChecker& checker = *run.game().connectionChecker();
    game::UiManager& ui = *run.game().uiManager();
    std::shared_ptr<engine::FixedReachability> platform =
        std::make_shared<engine::FixedReachability>(true);
    std::vector<bool> heard;
    engine::Subscription watch;
    double now = 0;

    ConnectionCheckerTest() {
        run.scene().GetSystem<engine::Reachability>().SetProbe(platform);
        run.game().adManager()->isAdsEnabled = true;
        watch = checker.connectionStatus.Subscribe([this](const bool& online) {
            heard.push_back(online);
        });
    }

    static constexpr double kFrame = 0.25;
    void RunTo(double seconds) {
        int frames = int(std::lround((seconds - now) / kFrame));
        run.Frames(frames, kFrame);
        now += frames * kFrame;
    }
    bool PanelShown() const { return ui.noNetworkPanel->activeInHierarchy(); }
};

}  // namespace

TEST_F(ConnectionCheckerTest, TheGameStartsOnlineAndTellsANewSubscriberAtOnce) {
    ASSERT_EQ(&game::ConnectionChecker::Instance(), &checker);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(ConnectionCheckerTest, StartingOfflineShowsNothingUntilTheFirstCheckAt25Seconds) {
    platform->Set(false);
    RunTo(24.75);
    EXPECT_TRUE(checker.connectionStatus.Value());
    EXPECT_FALSE(PanelShown());
    RunTo(25.25);
    EXPECT_FALSE(checker.connectionStatus.Value());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// After the first check the platform is asked every 60 s: a loss at 30 s is seen at 85 s.
TEST_F(ConnectionCheckerTest, ALossAt30SecondsIsSeenAtThe85SecondCheck) {
    RunTo(30);
    platform->Set(false);
    RunTo(84.75);
    EXPECT_TRUE(checker.connectionStatus.Value()) << "nothing asks between the checks";
    RunTo(85.25);
    EXPECT_FALSE(checker.connectionStatus.Value());
    platform->Set(true);
    RunTo(144.75);
    EXPECT_FALSE(checker.connectionStatus.Value());
    RunTo(145.25);
    EXPECT_TRUE(checker.connectionStatus.Value()) << "back at the next check, 145 s";
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

// The retry control stands on the no-network panel: a tap asks the platform at once, between
// the timed checks.
TEST_F(ConnectionCheckerTest, TheRetryControlAsksThePlatformAtOnce) {
    platform->Set(false);
    RunTo(26);
    ASSERT_TRUE(PanelShown());
    platform->Set(true);
    RunTo(30);
    run.Tap(ui.checkConnection);
    EXPECT_TRUE(checker.connectionStatus.Value()) << "seen at 30 s, not 85 s";
    EXPECT_FALSE(PanelShown());

    platform->Set(false);
    RunTo(40);
    checker.CheckNetwork();  // what the control is bound to
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ConnectionCheckerTest, RepeatedChecksOfAnUnchangedStateNotifyNobody) {
    RunTo(150);  // checks at 25, 85 and 145 s, all online
    checker.CheckNetwork();
    EXPECT_EQ(heard, std::vector<bool>{true});
    platform->Set(false);
    RunTo(270);  // offline at 205 and 265 s
    run.Tap(ui.checkConnection);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The runner's and the setting's override decides over the platform.
TEST_F(ConnectionCheckerTest, AnOverrideDecidesOverThePlatform) {
    auto& reachability = run.scene().GetSystem<engine::Reachability>();
    reachability.SetOverride(engine::ReachabilityOverride::Off);
    checker.CheckNetwork();
    EXPECT_FALSE(checker.connectionStatus.Value());
    platform->Set(false);
    reachability.SetOverride(engine::ReachabilityOverride::On);
    checker.CheckNetwork();
    EXPECT_TRUE(checker.connectionStatus.Value());
}
