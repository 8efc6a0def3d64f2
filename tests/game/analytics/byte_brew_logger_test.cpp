#include "game/analytics/byte_brew_logger.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "sdk/analytics/custom_event_analytics_stand_in.h"

namespace game {
namespace {

using Action = Enums::AdAction;
using State = Enums::LevelState;
using Type = Enums::AdType;

class ByteBrewLoggerTest : public ::testing::Test {
protected:
    // Declared before the SDK and the logger, because both hold lambdas that reach back into this
    // fixture. The logger comes last since its initializer needs sdk_ to be set.
    std::vector<std::string> lines_;
    int currentLevel_ = 12;
    std::shared_ptr<sdk::CustomEventAnalyticsStandIn> sdk_ =
        std::make_shared<sdk::CustomEventAnalyticsStandIn>(
            [this](const std::string& line) { lines_.push_back(line); }, sdk::RemoteConfigSource(),
            nullptr);
    ByteBrewLogger logger_{sdk_, [this] { return currentLevel_; }};
};

TEST_F(ByteBrewLoggerTest, ShownAdBecomesTheAdCustomEventAndAnAdEvent) {
    logger_.LogAd(Type::interstatial, Action::show, "AutoInGame");

    // A show gives two calls in this order. The second carries just the type and the placement;
    // action and level appear in the custom event alone.
    EXPECT_EQ(
        lines_,
        (std::vector<std::string>{
            R"({"call":"NewCustomEvent","args":{"name":"Ad","value":"type=interstatial;action=show;placement=AutoInGame;level=12"}})",
            R"({"call":"TrackAdEvent","args":{"placementType":"interstatial","location":"AutoInGame"}})",
        }));
}

TEST_F(ByteBrewLoggerTest, OtherAdActionsGiveOnlyTheCustomEventWithTheLevelAtLoggingTime) {
    struct Case {
        Type type;
        Action action;
        const char* placement;
        int level;
        const char* value;
    };
    // An empty placement keeps its field ("placement=;"), and a level of 0 or -1 is written as it
    // is, without being checked.
    for (const Case& c : {
             Case{Type::rewardedVideo, Action::reward_received, "Undo", 3,
                  "type=rewardedVideo;action=reward_received;placement=Undo;level=3"},
             Case{Type::banner, Action::clicked, "", 0,
                  "type=banner;action=clicked;placement=;level=0"},
             Case{Type::mrec, Action::failed_show, "LevelEnd", 7,
                  "type=mrec;action=failed_show;placement=LevelEnd;level=7"},
             Case{Type::audioInter, Action::closed, "audio_logo", -1,
                  "type=audioInter;action=closed;placement=audio_logo;level=-1"},
         }) {
        lines_.clear();
        // Changed after the logger was built, so a level read once at construction would still
        // give 12 here and fail the comparison.
        currentLevel_ = c.level;
        logger_.LogAd(c.type, c.action, c.placement);
        EXPECT_EQ(lines_,
                  (std::vector<std::string>{
                      std::string(R"({"call":"NewCustomEvent","args":{"name":"Ad","value":")") +
                      c.value + R"("}})"}))
            << c.value;
    }
}

TEST_F(ByteBrewLoggerTest, LevelStatesBecomeProgressionEventsInTheLevelEnvironment) {
    struct Case {
        State state;
        const char* type;  // null: no event
    };
    // The stage is the level padded with zeros to five digits, 12 becoming "00012". A restart
    // sends no event, so its expected list stays empty.
    for (const Case& c : {Case{State::start, "Started"}, Case{State::fail, "Failed"},
                          Case{State::pass, "Completed"}, Case{State::pause, "Completed"},
                          Case{State::restart, nullptr}, Case{State::stageend, "Completed"}}) {
        lines_.clear();
        logger_.LogLevelState(12, c.state);
        std::vector<std::string> expected;
        if (c.type)
            expected.push_back(std::string(R"({"call":"NewProgressionEvent","args":{"type":")") +
                               c.type + R"(","environment":"Level","stage":"00012"}})");
        EXPECT_EQ(lines_, expected) << ToString(c.state);
    }
}

TEST_F(ByteBrewLoggerTest, CustomEventValueIsTheParametersJoinedBySemicolons) {
    struct Case {
        std::vector<std::string> args;
        const char* value;
    };
    // Parameters are joined as they come, without a look at their contents: "Level=" and "12" are
    // two entries and end up as "Level=;12". There is no separator after the last one, and an
    // empty list gives an empty value.
    for (const Case& c : {Case{{"game_name=Puzzle", "url=https://example.com/app"},
                               "game_name=Puzzle;url=https://example.com/app"},
                          Case{{"Product ID=3", "Level=", "12"}, "Product ID=3;Level=;12"},
                          Case{{"only"}, "only"}, Case{{}, ""}}) {
        lines_.clear();
        logger_.LogCustomEvent("CPromo Click", c.args);
        EXPECT_EQ(
            lines_,
            (std::vector<std::string>{
                std::string(R"({"call":"NewCustomEvent","args":{"name":"CPromo Click","value":")") +
                c.value + R"("}})"}));
    }
}

TEST_F(ByteBrewLoggerTest, InitializeWritesADebugLineThenInitializesTheSdk) {
    auto log = engine::LogCapture::Install();
    std::vector<std::string> logWhenSdkCalled;
    // This sink copies the log at the moment of the SDK call. Finding the debug line in that copy
    // proves that it was written before the call.
    auto sdk = std::make_shared<sdk::CustomEventAnalyticsStandIn>(
        [&](const std::string& line) {
            logWhenSdkCalled = log->Texts();
            lines_.push_back(line);
        },
        sdk::RemoteConfigSource(), nullptr);
    // Initialize does not ask for the level, so no level function is needed here.
    ByteBrewLogger logger(sdk, nullptr);

    logger.Initialize();
    log->Uninstall();

    EXPECT_EQ(logWhenSdkCalled, (std::vector<std::string>{"ByteBrewLogger Initialized"}));
    // The log is the same after Initialize as during the SDK call, so nothing was written later.
    EXPECT_EQ(log->Texts(), logWhenSdkCalled);
    EXPECT_EQ(lines_, (std::vector<std::string>{R"({"call":"Initialize","args":{}})"}));
}

TEST_F(ByteBrewLoggerTest, PurchasesSendNothing) {
    logger_.LogPurchase("USD", 4.99f, "bundle", "starter_pack", "store");

    EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace game
