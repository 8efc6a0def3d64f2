/*
 * Checks how FacebookLogger starts an app-events SDK, reacts to its callbacks and forwards level
 * events. The mock SDK stores the two handlers given to Init, and a test calls them when it wants,
 * so start-up can succeed, fail or come too late. What the logger does shows in the mock's calls,
 * the captured log and the time scale of the fixture's clock.
 */
#include "game/analytics/facebook_logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"

namespace game {
namespace {

using ::testing::_;
using ::testing::Eq;
using ::testing::Return;
using State = Enums::LevelState;

class FakeAppEvents : public sdk::IAppEvents {
public:
    MOCK_METHOD(bool, IsInitialized, (), (override));
    MOCK_METHOD(void, ActivateApp, (), (override));
    MOCK_METHOD(void, LogAppEvent,
                (const std::string& name, std::optional<float> valueToSum,
                 const sdk::AppEventParameters& parameters),
                (override));

    // Keeps the handlers so the test can play the SDK's side.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override {
        // Stores the handlers without calling them: start-up stays pending until the test calls
        // initComplete.
        ++initCalls;
        initComplete = std::move(onInitComplete);
        hideGame = std::move(onHideGame);
    }

    int initCalls = 0;
    std::function<void()> initComplete;
    std::function<void(bool)> hideGame;
};

class FacebookLoggerTest : public ::testing::Test {
protected:
    // NiceMock keeps quiet about calls without an expectation. IsInitialized then returns false by
    // default, which sends Initialize on to Init.
    std::shared_ptr<FakeAppEvents> sdk_ = std::make_shared<::testing::NiceMock<FakeAppEvents>>();
    engine::Clock clock_;
    // Held by pointer so that a test can destroy the logger while the SDK and the clock live on.
    std::unique_ptr<FacebookLogger> logger_ = std::make_unique<FacebookLogger>(sdk_, clock_);
};

TEST_F(FacebookLoggerTest, AlreadyInitializedSdkOnlyActivatesTheApp) {
    EXPECT_CALL(*sdk_, IsInitialized()).WillRepeatedly(Return(true));
    EXPECT_CALL(*sdk_, ActivateApp()).Times(1);

    logger_->Initialize();

    // Init must be skipped when the SDK is already up; starting it again would hand over a second
    // pair of handlers.
    EXPECT_EQ(sdk_->initCalls, 0);
}

TEST_F(FacebookLoggerTest, AppIsActivatedWhenTheStartedInitializationSucceeds) {
    bool initialized = false;
    ON_CALL(*sdk_, IsInitialized()).WillByDefault([&initialized] { return initialized; });
    logger_->Initialize();
    ASSERT_EQ(sdk_->initCalls, 1);

    EXPECT_CALL(*sdk_, ActivateApp()).Times(1);
    // Switched before the handler runs, because the handler asks the SDK again whether it is
    // initialized and does not take the callback itself as success.
    initialized = true;
    sdk_->initComplete();
}

TEST_F(FacebookLoggerTest, FailedInitializationLeavesADebugLineAndNothingElse) {
    ON_CALL(*sdk_, IsInitialized()).WillByDefault(Return(false));
    logger_->Initialize();
    EXPECT_CALL(*sdk_, ActivateApp()).Times(0);
    // Installed after Initialize, so the comparison covers just what the handler writes.
    auto log = engine::LogCapture::Install();

    sdk_->initComplete();
    log->Uninstall();

    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"Failed to Initialize the App Events SDK"}));
}

TEST_F(FacebookLoggerTest, GameClockStandsStillWhileTheSdkHidesTheGame) {
    logger_->Initialize();

    // The argument tells whether the game is visible: false stops the clock at scale 0, true
    // brings it back to 1.
    sdk_->hideGame(false);
    EXPECT_EQ(clock_.timeScale(), 0.0);
    sdk_->hideGame(true);
    EXPECT_EQ(clock_.timeScale(), 1.0);
}

TEST_F(FacebookLoggerTest, HandlersOutlivingTheBackEndDoNothing) {
    logger_->Initialize();
    // The mock still holds both handlers after this. They have to notice that the logger is gone;
    // the clock staying at 1 shows that hiding the game no longer has an effect.
    logger_.reset();
    EXPECT_CALL(*sdk_, ActivateApp()).Times(0);

    sdk_->initComplete();
    sdk_->hideGame(false);

    EXPECT_EQ(clock_.timeScale(), 1.0);
}

TEST_F(FacebookLoggerTest, EveryLevelStateIsSentAsLevelUnderscoreItsNameWithTheLevelParameter) {
    ON_CALL(*sdk_, IsInitialized()).WillByDefault(Return(true));
    for (auto [state, name] :
         {std::pair{State::start, "level_start"}, std::pair{State::fail, "level_fail"},
          std::pair{State::pass, "level_pass"}, std::pair{State::pause, "level_pause"},
          std::pair{State::restart, "level_restart"},
          std::pair{State::stageend, "level_stageend"}}) {
        // Set anew for each state and verified at the end of each round. That clears the
        // expectation but not the ON_CALL above, so the SDK keeps counting as initialized.
        EXPECT_CALL(*sdk_, LogAppEvent(Eq(name), Eq(std::nullopt),
                                       Eq(sdk::AppEventParameters{{"level", 12}})))
            .Times(1);
        logger_->LogLevelState(12, state);
        ::testing::Mock::VerifyAndClearExpectations(sdk_.get());
    }
}

TEST_F(FacebookLoggerTest, LevelEventsAreDroppedWhileTheSdkIsNotInitialized) {
    ON_CALL(*sdk_, IsInitialized()).WillByDefault(Return(false));
    EXPECT_CALL(*sdk_, LogAppEvent(_, _, _)).Times(0);

    logger_->LogLevelState(12, State::pass);
}

}  // namespace
}  // namespace game
