#include "game/ads/audio/odeo_ads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "sdk/audio_ads/local_audio_ads.h"
#include "sdk/audio_ads/local_audio_ads_driver.h"
#include "tests/game/ads/ads_test_support.h"
#include "tests/game/flow/stand_in_level_flow.h"

namespace game {
namespace {

// Audio ads on the ad manager's object, over a stand-in flow (sound on) and a local audio-ad
// stand-in that starts after 1 s and always has a spot loaded 2 s after the last one.
class OdeoAdsTest : public testing_ads::AdsSceneTest {
protected:
    // Runs from the base SetUp() before the scene loads, so the component already has its SDK and
    // flow by then. Start times are measured from the end of this method.
    void Configure() override {
        flow = &scene.CreateObject("Flow").AddComponent<testing_support::StandInLevelFlow>();
        standIn = std::make_shared<sdk::LocalAudioAds>(options);
        scene.GetSystem<sdk::LocalAudioAdsDriver>().Drive(standIn);
        audio = &ads->gameObject().AddComponent<OdeoAds>();
        audio->audioAdsSdk = standIn;
        audio->_flow = flow;
        started = scene.clock().WallNow();
    }
    // The switches go on after the base has loaded the scene and swapped in the recording logger.
    // A test can still change them in its body, before SpotStarts runs its first frame.
    void SetUp() override {
        AdsSceneTest::SetUp();
        ads->isAdsEnabled = true;
        ads->enableAudioAds = true;
    }

    double SinceStart() const {
        return std::chrono::duration<double>(scene.clock().WallNow() - started).count();
    }
    // Frames of 1/64 s for `seconds`; the time each spot began at, in seconds since the start.
    std::vector<double> SpotStarts(double seconds) {
        std::vector<double> starts;
        const double end = SinceStart() + seconds;
        // Starting from the current count keeps a spot begun in an earlier call from being
        // reported again.
        std::uint64_t played = SpotsPlayed();
        while (SinceStart() < end) {
            scene.Frame(kTick);
            // The time is read after the frame has advanced the clock, so a start is stamped with
            // the end of its frame.
            if (SpotsPlayed() != played) starts.push_back(SinceStart());
            played = SpotsPlayed();
        }
        return starts;
    }
    std::uint64_t SpotsPlayed() const {
        auto units = standIn->units();
        return units.empty() ? 0 : units.front()->spotsPlayed();
    }
    // Starts at 60, 120 and 180 give gaps of 60 and 60; fewer than two starts give none.
    static std::vector<double> Gaps(const std::vector<double>& times) {
        std::vector<double> gaps;
        for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }

    static constexpr double kTick = 1.0 / 64;
    sdk::LocalAudioAdsOptions options;
    std::shared_ptr<sdk::LocalAudioAds> standIn;
    testing_support::StandInLevelFlow* flow = nullptr;
    OdeoAds* audio = nullptr;
    engine::WallTime started;
};

TEST_F(OdeoAdsTest, TheFirstSpotStartsJustAfterSixtySecondsAndEachIsReported) {
    std::vector<double> starts = SpotStarts(62);
    ASSERT_EQ(starts.size(), 1u);
    // The spot starts in the frame after the one the pacing first allows it in.
    EXPECT_GT(starts[0], 60.0);
    EXPECT_LE(starts[0], 60.0 + 2 * kTick);
    ASSERT_TRUE(audio->logoAdUnit);
    EXPECT_TRUE(Logged("Audio ads initilaized"));
    EXPECT_TRUE(Logged("Audio Ad available"));

    standIn->ClickLogo();
    // By about 72 s the next spot is not yet due, so the exact list below holds one show only.
    SpotStarts(10);  // the spot plays out
    EXPECT_EQ(analytics->ads,
              (std::vector<std::string>{"audioInter show audio_logo",
                                        "audioInter clicked audio_logo",
                                        "audioInter closed audio_logo"}));
}

TEST_F(OdeoAdsTest, TheLogoStandsAtTheTopLeftTwentyPointsDownAndSeventyPointsLarge) {
    SpotStarts(62);
    auto spot = standIn->spot();
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->logo.position, sdk::AudioLogoPosition::TopLeft);
    EXPECT_EQ(spot->logo.xOffset, 0);
    EXPECT_EQ(spot->logo.yOffset, 20);
    EXPECT_EQ(spot->logo.size, 70);
}

struct IntervalCase {
    const char* name;
    int interval;
};

class OdeoAdsIntervalTest : public OdeoAdsTest,
                            public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(OdeoAdsIntervalTest, SpotsStartNoOftenerThanTheInterval) {
    audio->adsShownInterval = GetParam().interval;
    std::vector<double> starts = SpotStarts(600);
    // Without this minimum, too few starts would leave no gaps and the loop would pass unchecked.
    ASSERT_GE(starts.size(), 4u);
    for (double gap : Gaps(starts)) {
        EXPECT_GT(gap, GetParam().interval);
        EXPECT_LE(gap, GetParam().interval + 2 * kTick) << "a loaded spot waits for nothing else";
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, OdeoAdsIntervalTest,
                         ::testing::Values(IntervalCase{"Default", 60}, IntervalCase{"Remote", 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OdeoAdsTest, NoSpotStartsWithinFifteenSecondsOfAFullScreenAd) {
    ASSERT_EQ(SpotStarts(100).size(), 1u);
    ASSERT_EQ(SpotStarts(15).size(), 0u);  // 115 s: the interval has 5 s to run
    // An interstitial closes (or a rewarded ad pays) now: the ad manager's last-ad time.
    ads->lastAdShownTime = scene.clock().WallNow();
    const double fullScreenAd = SinceStart();
    std::vector<double> starts = SpotStarts(30);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_GT(starts[0] - fullScreenAd, 15.0);
    EXPECT_LE(starts[0] - fullScreenAd, 15.0 + 2 * kTick);
}

TEST_F(OdeoAdsTest, AnAudioSpotDoesNotMoveTheAdManagersLastAdTime) {
    const engine::WallTime lastAd = ads->lastAdShownTime;
    ASSERT_EQ(SpotStarts(70).size(), 1u);
    EXPECT_EQ(ads->lastAdShownTime, lastAd);
}

TEST_F(OdeoAdsTest, SwitchingSoundBackOnLetsTheWaitingSpotStartAtOnce) {
    flow->sound.SetValue(false);
    EXPECT_TRUE(SpotStarts(200).empty());
    flow->sound.SetValue(true);
    std::vector<double> starts = SpotStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_LE(starts[0], 200 + 2 * kTick);
}

struct NoSpotCase {
    const char* name;
    bool sound;
    bool audioAdsEnabled;
    bool adsEnabled;
    bool sdkStarts;
};

class OdeoAdsNoSpotTest : public OdeoAdsTest, public ::testing::WithParamInterface<NoSpotCase> {
protected:
    void Configure() override {
        options.starts = GetParam().sdkStarts;
        OdeoAdsTest::Configure();
    }
};

TEST_P(OdeoAdsNoSpotTest, NoSpotStartsInTenMinutes) {
    const NoSpotCase& c = GetParam();
    flow->sound.SetValue(c.sound);
    ads->enableAudioAds = c.audioAdsEnabled;
    ads->isAdsEnabled = c.adsEnabled;
    EXPECT_TRUE(SpotStarts(600).empty());
    EXPECT_FALSE(standIn->spot());
    EXPECT_TRUE(analytics->ads.empty());
    // The logo unit depends only on the SDK having started: it exists even with sound or ads off.
    EXPECT_EQ(bool(audio->logoAdUnit), c.sdkStarts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OdeoAdsNoSpotTest,
    ::testing::Values(NoSpotCase{"SoundOff", false, true, true, true},
                      NoSpotCase{"AudioAdsOff", true, false, true, true},
                      NoSpotCase{"AdsOff", true, true, false, true},
                      NoSpotCase{"SdkNotStarted", true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
