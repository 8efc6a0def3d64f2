#include "sdk/ads_mediation/ad_impression_feed.h"

#include <gtest/gtest.h>

#include <mutex>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"

namespace sdk {
namespace {

const std::string kUnit = "3123456789abcdef";

// The impressions that reached the feed; they may arrive on the stand-in's delivery thread.
class ImpressionRecord {
public:
    explicit ImpressionRecord(AdImpressionEvent& feed)
        : connection_(feed.Subscribe([this](const AdInfo& info) {
              std::lock_guard lock(mutex_);
              seen_.push_back(info);
          })) {}
    std::vector<AdInfo> Take() {
        std::lock_guard lock(mutex_);
        // Leaves the record empty, so a count taken later covers only what arrived since this
        // call.
        return std::exchange(seen_, {});
    }

private:
    std::mutex mutex_;
    std::vector<AdInfo> seen_;
    // Declared last: the handler uses the mutex and the vector, so both must exist before the
    // subscription is made.
    EventConnection connection_;
};

SdkEvent<std::string, AdInfo>& RevenuePaid(IAdsMediationSdk& sdk, AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return sdk.bannerEvents().revenuePaid;
        case AdFormat::Mrec:
            return sdk.mrecEvents().revenuePaid;
        case AdFormat::Interstitial:
            return sdk.interstitialEvents().revenuePaid;
        case AdFormat::Rewarded:
            // Leaves the switch for the return below it, which gives the function a value on every
            // path.
            break;
    }
    return sdk.rewardedAdEvents().revenuePaid;
}

class AdImpressionFeedTest : public ::testing::Test {
protected:
    void TearDown() override { log->Uninstall(); }

    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    engine::Scene scene;
    AdImpressionFeed& feed = scene.GetSystem<AdImpressionFeed>();
    ImpressionRecord record{*feed.impressions()};
    LocalAdsMediation ads;
};

TEST_F(AdImpressionFeedTest, RelaysTheRevenuePaidEventOfEveryFormatUntilTheRelayIsDropped) {
    const AdFormat formats[] = {AdFormat::Banner, AdFormat::Mrec, AdFormat::Interstitial,
                                AdFormat::Rewarded};
    EventConnection relay = feed.Relay(ads);
    for (AdFormat format : formats) {
        // Raised directly from the test's thread, so the result can be read without a Flush.
        RevenuePaid(ads, format).Raise(kUnit, AdInfo{kUnit, format, "Local network", "", 0.5});
        auto seen = record.Take();
        ASSERT_EQ(seen.size(), 1u) << ToString(format);
        EXPECT_EQ(seen[0].format, format);
        EXPECT_EQ(seen[0].adUnitId, kUnit);
        EXPECT_DOUBLE_EQ(seen[0].revenue, 0.5);
    }

    relay.Disconnect();
    for (AdFormat format : formats)
        RevenuePaid(ads, format).Raise(kUnit, AdInfo{kUnit, format, "Local network", "", 0.5});
    EXPECT_TRUE(record.Take().empty());
}

TEST_F(AdImpressionFeedTest, AnSdkRelayedByTwoHoldersIsPassedOnOnceUntilBothLetGo) {
    EventConnection first = feed.Relay(ads);
    EventConnection second = feed.Relay(ads);
    // Pays one banner and counts what came through; a relay per holder would give 2 while both are
    // connected.
    auto paid = [this] {
        RevenuePaid(ads, AdFormat::Banner)
            .Raise(kUnit, AdInfo{kUnit, AdFormat::Banner, "Local network", "", 0.5});
        return record.Take().size();
    };
    EXPECT_EQ(paid(), 1u);
    first.Disconnect();
    EXPECT_EQ(paid(), 1u) << "the other holder still relays it";
    second.Disconnect();
    EXPECT_EQ(paid(), 0u);
}

TEST_F(AdImpressionFeedTest, ADrivenStandInsPaidBannerReachesTheFeedOnceThoughDrivenTwice) {
    auto standIn = std::make_shared<LocalAdsMediation>();
    auto& driver = scene.GetSystem<LocalAdsMediationDriver>();
    driver.Drive(standIn);
    driver.Drive(standIn);
    standIn->InitializeSdk();
    // Four frames of 0.25 s reach the 1 s start-up delay. The banner made then needs 2 s to load,
    // which the next Advance covers.
    scene.Advance(1.0, 0.25);
    standIn->CreateBanner(kUnit, AdViewPosition::BottomCenter);
    scene.Advance(2.0, 0.25);
    EXPECT_TRUE(record.Take().empty()) << "loaded, not shown";

    standIn->ShowBanner(kUnit);
    // The impression is raised on the delivery thread, so the record is complete only after this
    // wait.
    standIn->Flush();

    auto seen = record.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].format, AdFormat::Banner);
    EXPECT_DOUBLE_EQ(seen[0].revenue, AdInventory::Revenue(AdFormat::Banner));
    EXPECT_EQ(driver.driven().size(), 1u);
}

}  // namespace
}  // namespace sdk
