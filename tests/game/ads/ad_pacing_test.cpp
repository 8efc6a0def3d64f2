/*
 * Checks the pacing rules on a bare AdPacing object, without scene or manager. Each test passes
 * wall times in directly, as offsets from a fixed start, so no clock has to run. A log capture is
 * installed for each test and removed in TearDown.
 */
#include "game/ads/ad_pacing.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/log/log.h"
#include "engine/time/time_source.h"

namespace game {
namespace {

using namespace std::chrono_literals;

struct AdPacingTest : ::testing::Test {
    void TearDown() override { log->Uninstall(); }
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    engine::WallTime start = engine::ManualTimeSource::DefaultStart();
    AdPacing pacing;
};

TEST_F(AdPacingTest, AFreshStartCountsTheLastAdAsFiftyFiveSecondsOld) {
    pacing.Start(start);
    EXPECT_TRUE(pacing.IsEnoughTimeElapsed(start));
    pacing.adsShownInterval = 60;
    // The age is 55 + 5 = 60 s, and the limit must be exceeded; 60.5 s passes.
    EXPECT_FALSE(pacing.IsEnoughTimeElapsed(start + 5s)) << "exactly 60 s: not enough";
    EXPECT_TRUE(pacing.IsEnoughTimeElapsed(start + 5500ms));
}

TEST_F(AdPacingTest, TheGateChecksPacingThenReadinessThenTheSwitch) {
    pacing.MarkShown(start);
    int readinessAsked = 0;
    auto ready = [&readinessAsked] {
        ++readinessAsked;
        return true;
    };
    EXPECT_FALSE(pacing.AllowsInterstitial(start + 30s, ready, true));
    // The readiness function is not called at all when pacing refuses.
    EXPECT_EQ(readinessAsked, 0) << "pacing refuses first";
    EXPECT_TRUE(pacing.AllowsInterstitial(start + 30500ms, ready, true));
    EXPECT_FALSE(pacing.AllowsInterstitial(start + 31s, ready, false));
    // At 31 s pacing allows the ad and the switch is on, so only the missing readiness refuses it.
    EXPECT_FALSE(pacing.AllowsInterstitial(start + 31s, [] { return false; }, true));
    EXPECT_EQ(log->Texts(engine::LogLevel::Info).front(), "Last Ad Shown");
}

}  // namespace
}  // namespace game
