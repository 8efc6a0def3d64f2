#include "game/analytics/ga_logger.h"

#include <gtest/gtest.h>

#include "sdk/analytics/progression_analytics_stand_in.h"

namespace game {
namespace {

using State = Enums::LevelState;

class GALoggerTest : public ::testing::Test {
protected:
    std::vector<std::string> lines_;
    // The sink appends to lines_, which is declared first so that it is built before the SDK and
    // destroyed after it.
    std::shared_ptr<sdk::ProgressionAnalyticsStandIn> sdk_ =
        std::make_shared<sdk::ProgressionAnalyticsStandIn>(
            [this](const std::string& line) { lines_.push_back(line); }, sdk::RemoteConfigSource(),
            nullptr);
    GALogger logger_{sdk_, "1.4.2"};
};

TEST_F(GALoggerTest, InitializesTheSdkThenSubscribesToAdRevenue) {
    logger_.Initialize();

    EXPECT_EQ(lines_, (std::vector<std::string>{R"({"call":"Initialize","args":{}})",
                                                R"({"call":"SubscribeAdImpressions","args":{}})"}));
}

TEST_F(GALoggerTest, LevelStatesBecomeProgressionEventsUnderTheAppVersion) {
    struct Case {
        State state;
        const char* status;  // null: no event
    };
    // Pause and stageend still send an event, with the status Undefined, while restart sends none
    // at all. The version given to the constructor goes out as progression01 and level 12 as the
    // padded text 00012.
    for (const Case& c : {Case{State::start, "Start"}, Case{State::fail, "Fail"},
                          Case{State::pass, "Complete"}, Case{State::pause, "Undefined"},
                          Case{State::restart, nullptr}, Case{State::stageend, "Undefined"}}) {
        lines_.clear();
        logger_.LogLevelState(12, c.state);
        std::vector<std::string> expected;
        if (c.status)
            expected.push_back(std::string(R"({"call":"AddProgressionEvent","args":{"status":")") +
                               c.status + R"(","progression01":"1.4.2","progression02":"00012"}})");
        EXPECT_EQ(lines_, expected) << ToString(c.state);
    }
}

TEST_F(GALoggerTest, PurchasesAreReportedInHundredths) {
    struct Case {
        float amount;
        int hundredths;
    };
    // 4.99f is stored as about 4.9899998, so multiplying by 100 and cutting off the fraction would
    // give 498. The expected 499 needs rounding to the nearest hundredth.
    for (const Case& c : {Case{4.99f, 499}, Case{0.99f, 99}, Case{19.99f, 1999}, Case{0.01f, 1},
                          Case{0.0f, 0}, Case{100.0f, 10000}}) {
        lines_.clear();
        logger_.LogPurchase("USD", c.amount, "bundle", "starter_pack", "store");
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_EQ(lines_[0],
                  R"({"call":"AddBusinessEvent","args":{"currency":"USD","amount":)" +
                      std::to_string(c.hundredths) +
                      R"(,"itemType":"bundle","itemId":"starter_pack","cartType":"store"}})")
            << c.amount;
    }
}

TEST_F(GALoggerTest, AdAndCustomEventsSendNothing) {
    logger_.LogAd(Enums::AdType::interstatial, Enums::AdAction::show, "AutoInGame");
    logger_.LogCustomEvent("CPromo Click", {"game_name=Puzzle", "url=https://example.com"});

    EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace game
