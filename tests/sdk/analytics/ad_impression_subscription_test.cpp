/*
 * Checks how paid impressions become lines of text: one JSON line for each impression raised
 * between Subscribe and the end of the subscription. The fixture wires an event, a writer and a
 * list of captured lines together, so a test raises an impression and reads the result straight
 * away.
 */
#include "sdk/analytics/ad_impression_subscription.h"

#include <gtest/gtest.h>

#include <optional>

#include "manual_queue.h"

namespace sdk {
namespace {

const AdInfo kPaidBanner{"3123456789abcdef", AdFormat::Banner, "Local network", "", 0.0004};
const std::string kPaidBannerLine =
    R"({"event":"adImpression","args":{"format":"Banner","adUnitId":"3123456789abcdef","networkName":"Local network","placement":"","revenue":0.0004}})";

class AdImpressionSubscriptionTest : public ::testing::Test {
protected:
    fakes::CapturedLines captured_;
    std::shared_ptr<AdImpressionEvent> impressions_ = std::make_shared<AdImpressionEvent>();
    // Optional, so that a test can end the subscription while the event and the captured lines
    // live on.
    std::optional<AdImpressionSubscription> subscription_{
        std::in_place, std::make_shared<EventLineWriter>(captured_.sink()), impressions_};
};

TEST_F(AdImpressionSubscriptionTest, WritesEachImpressionOnceFromTheSubscriptionOn) {
    // An impression raised too early is lost, not kept for later: the final check finds a single
    // line.
    impressions_->Raise(kPaidBanner);
    EXPECT_TRUE(captured_.lines.empty()) << "not subscribed yet";

    subscription_->Subscribe();
    // A repeated Subscribe must not add a second handler, which would write the line twice.
    subscription_->Subscribe();
    impressions_->Raise(kPaidBanner);

    EXPECT_EQ(captured_.lines, std::vector<std::string>{kPaidBannerLine});
}

TEST_F(AdImpressionSubscriptionTest, EveryFormatIsWrittenUnderItsName) {
    subscription_->Subscribe();
    for (auto [format, name] : {std::pair{AdFormat::Banner, "Banner"},
                                {AdFormat::Mrec, "Mrec"},
                                {AdFormat::Interstitial, "Interstitial"},
                                {AdFormat::Rewarded, "Rewarded"}}) {
        // One subscription serves all four formats, so the lines of the pass before are dropped
        // first.
        captured_.lines.clear();
        impressions_->Raise(AdInfo{"1123456789abcdef", format, "Local network", "menu", 0.025});
        EXPECT_EQ(
            captured_.lines,
            std::vector<std::string>{
                std::string(R"({"event":"adImpression","args":{"format":")") + name +
                R"(","adUnitId":"1123456789abcdef","networkName":"Local network","placement":"menu","revenue":0.025}})"});
    }
}

TEST_F(AdImpressionSubscriptionTest, NothingIsWrittenOnceTheSubscriptionIsGone) {
    subscription_->Subscribe();
    subscription_.reset();

    // The event is still alive and the capture would show a line, so an empty result means that no
    // handler was left.
    impressions_->Raise(kPaidBanner);

    EXPECT_TRUE(captured_.lines.empty());
}

TEST(AdImpressionSubscriptionWithoutFeedTest, SubscribingWithoutImpressionsWritesNothing) {
    fakes::CapturedLines captured;
    AdImpressionSubscription subscription(std::make_shared<EventLineWriter>(captured.sink()),
                                          nullptr);

    // A null event is accepted, and Subscribe then has nothing to connect to.
    subscription.Subscribe();

    EXPECT_TRUE(captured.lines.empty());
}

}  // namespace
}  // namespace sdk
