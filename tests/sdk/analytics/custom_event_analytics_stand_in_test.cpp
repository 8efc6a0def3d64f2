#include "sdk/analytics/custom_event_analytics_stand_in.h"

#include <gtest/gtest.h>

#include "manual_queue.h"

namespace sdk {
namespace {

class CustomEventAnalyticsStandInTest : public ::testing::Test {
protected:
    // Declared before sdk_ because sink() and poster() capture the addresses of these two members;
    // reverse destruction order then keeps both alive for as long as sdk_.
    fakes::CapturedLines captured_;
    fakes::ManualQueue queue_;
    CustomEventAnalyticsStandIn sdk_{
        captured_.sink(),
        RemoteConfigSource(std::nullopt,
                           engine::Settings::FromJson({{"analytics.remoteConfig.audioads", "0"}})),
        queue_.poster()};
};

TEST_F(CustomEventAnalyticsStandInTest, WritesEachEventWithItsArguments) {
    sdk_.NewCustomEvent("CPromo Click", "game_name=Puzzle;url=https://example.com/app");
    sdk_.NewProgressionEvent(ProgressionType::Completed, "Level", "00012");
    sdk_.TrackAdEvent("interstatial", "AutoInGame");
    sdk_.StartPushNotifications();

    EXPECT_EQ(
        captured_.lines,
        (std::vector<std::string>{
            R"({"call":"NewCustomEvent","args":{"name":"CPromo Click","value":"game_name=Puzzle;url=https://example.com/app"}})",
            R"({"call":"NewProgressionEvent","args":{"type":"Completed","environment":"Level","stage":"00012"}})",
            R"({"call":"TrackAdEvent","args":{"placementType":"interstatial","location":"AutoInGame"}})",
            R"({"call":"StartPushNotifications","args":{}})",
        }));
}

TEST_F(CustomEventAnalyticsStandInTest, LibraryCountsAsInitializedOnceInitializeRan) {
    EXPECT_FALSE(sdk_.IsInitialized());
    sdk_.Initialize();
    EXPECT_TRUE(sdk_.IsInitialized());
    // The query writes a line of its own, result included, so it follows the line of Initialize.
    EXPECT_EQ(captured_.lines.back(), R"({"call":"IsInitialized","args":{"result":true}})");
}

TEST_F(CustomEventAnalyticsStandInTest, HandlerRegisteredAfterInitializeGetsTheConfigValues) {
    sdk_.Initialize();
    // Drained before any handler exists, so the handler below can only be reached by work posted
    // when it registers.
    queue_.RunAll();
    std::string heard;
    sdk_.RegisterRemoteConfigsUpdated(
        [this, &heard] { heard = sdk_.GetRemoteConfigValue("audioads", "1"); });

    queue_.RunAll();

    // The config's "0" differs from the fallback "1", and a handler that never ran would leave the
    // text empty.
    EXPECT_EQ(heard, "0");
}

}  // namespace
}  // namespace sdk
