// The recorder over the local stand-in: every call and every event as one line, in order, and
// neither the SDK key nor an ad unit id in any line.

#include "sdk/ads_mediation/recording_ads_mediation.h"

#include <gtest/gtest.h>

#include <mutex>

#include "sdk/ads_mediation/local_ads_mediation.h"

namespace sdk {
namespace {

// The parentheses matter: with braces, the two values would be read as a list of two characters,
// not as a count and a fill character.
const std::string kKey(86, 'X');
const std::string kUnit = "0123456789abcdef";

class RecordingAdsMediationTest : public ::testing::Test {
protected:
    std::vector<std::string> Lines() {
        // Flush before taking the lock: the delivery thread needs the same mutex to add a line, so
        // waiting for it with the lock held would never end.
        standIn->Flush();
        std::lock_guard lock(mutex_);
        return lines_;
    }

    // The mutex and the lines come before the recorder, because its sink uses both.
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::shared_ptr<LocalAdsMediation> standIn = std::make_shared<LocalAdsMediation>();
    RecordingAdsMediation recorded{standIn, [this](const std::string& line) {
                                       std::lock_guard lock(mutex_);
                                       lines_.push_back(line);
                                   }};
};

TEST_F(RecordingAdsMediationTest, RecordsEachCallAndEachEventInTheOrderTheyHappen) {
    recorded.SetSdkKey(kKey);
    recorded.InitializeSdk();
    standIn->Tick(1);
    // Without this wait, the next call could be written before the event that the tick raised on
    // the other thread.
    standIn->Flush();
    recorded.LoadInterstitial(kUnit);
    standIn->Tick(3);
    standIn->Flush();
    recorded.ShowInterstitial(kUnit, "", "");

    // The key appears only as keyGiven and the unit not at all. Revenue is 0.0 until the
    // impression is paid, which for an interstitial gives 0.012.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  R"({"call":"SetSdkKey","args":{"keyGiven":true}})",
                  R"({"call":"InitializeSdk","args":{}})",
                  R"({"event":"sdkInitialized","args":{"success":true,"testMode":false}})",
                  R"({"call":"LoadInterstitial","args":{}})",
                  R"({"event":"interstitial.loaded","args":{"format":"Interstitial","network":"Local network","placement":"","revenue":0.0}})",
                  R"({"call":"ShowInterstitial","args":{"placement":"","customData":""}})",
                  R"({"event":"interstitial.displayed","args":{"format":"Interstitial","network":"Local network","placement":"","revenue":0.0}})",
                  R"({"event":"interstitial.revenuePaid","args":{"format":"Interstitial","network":"Local network","placement":"","revenue":0.012}})",
              }));
}

TEST_F(RecordingAdsMediationTest, FailuresAndRewardsAreRecordedWithoutKeyOrUnit) {
    recorded.SetSdkKey(kKey);
    recorded.InitializeSdk();
    standIn->Tick(1);
    standIn->FailNextLoad();
    recorded.LoadRewardedAd(kUnit);
    standIn->Tick(3);
    // The failure was used up by the load answered at 3 s, so this one succeeds at 5 s and can be
    // shown.
    recorded.LoadRewardedAd(kUnit);
    standIn->Tick(5);
    recorded.ShowRewardedAd(kUnit, "", "");
    // Brings the reward at once, without ticking through the countdown.
    standIn->EarnReward();

    std::vector<std::string> lines = Lines();
    auto has = [&lines](const std::string& part) {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(R"("event":"rewarded.loadFailed")"));
    EXPECT_TRUE(has(R"("event":"rewarded.rewardReceived")"));
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kUnit), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace sdk
