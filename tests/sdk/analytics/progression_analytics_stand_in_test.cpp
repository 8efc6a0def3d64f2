/*
 * Checks the lines written for each call and the moment at which remote values become visible.
 * Initialize posts the update to the hand-run queue, and only when a test runs that queue are
 * subscribers told. Lookups give the caller's default before initialization and the source's value
 * after delivery.
 */
#include "sdk/analytics/progression_analytics_stand_in.h"

#include <gtest/gtest.h>

#include "manual_queue.h"

namespace sdk {
namespace {

class ProgressionAnalyticsStandInTest : public ::testing::Test {
protected:
    fakes::CapturedLines captured_;
    fakes::ManualQueue queue_;
    // The source knows only adinterval and the settings are empty, so a lookup of audioads always
    // ends at the caller's default.
    ProgressionAnalyticsStandIn sdk_{
        captured_.sink(), RemoteConfigSource(R"({"adinterval":"45"})", {}), queue_.poster()};
};

TEST_F(ProgressionAnalyticsStandInTest, WritesEachEventWithItsArguments) {
    sdk_.Initialize();
    sdk_.SubscribeAdImpressions();
    sdk_.AddProgressionEvent(ProgressionStatus::Complete, "0.1.0", "00012");
    sdk_.AddBusinessEvent("USD", 499, "bundle", "starter_pack", "store");

    EXPECT_EQ(
        captured_.lines,
        (std::vector<std::string>{
            R"({"call":"Initialize","args":{}})",
            R"({"call":"SubscribeAdImpressions","args":{}})",
            R"({"call":"AddProgressionEvent","args":{"status":"Complete","progression01":"0.1.0","progression02":"00012"}})",
            R"({"call":"AddBusinessEvent","args":{"currency":"USD","amount":499,"itemType":"bundle","itemId":"starter_pack","cartType":"store"}})",
        }));
}

TEST_F(ProgressionAnalyticsStandInTest,
       RemoteValuesAreDefaultsUntilInitializedThenArriveAsTheUpdateEvent) {
    int updates = 0;
    sdk_.SubscribeRemoteConfigsUpdated([&updates] { ++updates; });
    // The source already holds "45" here; the default comes back because nothing has been
    // initialized yet.
    EXPECT_EQ(sdk_.GetRemoteConfigValueAsText("adinterval", "-1"), "-1");

    sdk_.Initialize();
    // Still zero because subscribers are called from the queue, not from inside Initialize.
    EXPECT_EQ(updates, 0);
    queue_.RunAll();

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(sdk_.GetRemoteConfigValueAsText("adinterval", "-1"), "45");
    EXPECT_EQ(sdk_.GetRemoteConfigValueAsText("audioads", "1"), "1");
    EXPECT_EQ(
        captured_.lines.back(),
        R"({"call":"GetRemoteConfigValueAsText","args":{"key":"audioads","defaultValue":"1","result":"1"}})");
    // Searched for in the whole list because the lookups above write lines of their own after the
    // event. It carries the key "event" where calls carry "call".
    EXPECT_NE(std::find(captured_.lines.begin(), captured_.lines.end(),
                        R"({"event":"RemoteConfigsUpdated","args":{}})"),
              captured_.lines.end());
}

TEST_F(ProgressionAnalyticsStandInTest, ASecondInitializeDoesNotDeliverTheValuesAgain) {
    int updates = 0;
    sdk_.SubscribeRemoteConfigsUpdated([&updates] { ++updates; });
    sdk_.Initialize();
    // Both calls come before the queue runs, so a second posted delivery would raise updates to 2
    // in the single RunAll.
    sdk_.Initialize();
    queue_.RunAll();

    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace sdk
