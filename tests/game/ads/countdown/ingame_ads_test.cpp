#include "game/ads/countdown/ingame_ads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/scene/game_object.h"
#include "game/ads/countdown/ad_countdown_dial.h"
#include "game/ads/countdown/countdown_kit.h"
#include "game/flow/feature_site.h"
#include "game/shared/screen_parts.h"
#include "tests/game/ads/ads_test_support.h"
#include "tests/game/flow/stand_in_level_flow.h"

namespace game {
namespace {

using testing_ads::FakeAdLibrary;
using LevelState = Enums::LevelState;

// The countdown kit on a screen of its own, over a stand-in flow and the ad manager with a
// hand-steered library that is ready at once.
class IngameAdsTest : public testing_ads::AdsSceneTest {
protected:
    void Configure() override {
        flow = &scene.CreateObject("Flow").AddComponent<testing_support::StandInLevelFlow>();
        engine::GameObject& screen = scene.CreateObject("Screen");
        ScreenSite screenSite{parts, screen, screen};
        countdown = &CountdownKit::BuildScreen(screenSite);
        FeatureSite site{scene, screen, flow, {}};
        CountdownKit::Install(site);
        dial = scene.FindObjectOfType<AdCountdownDial>();
        created = scene.clock().WallNow();
    }
    void SetUp() override {
        AdsSceneTest::SetUp();
        library = &UseReadyFakeLibrary();
        ads->isAdsEnabled = true;
        ads->inGameAdsEnabled.SetValue(true);
        flow->Enter(1, LevelState::start);
    }

    double SinceCreation() const {
        return std::chrono::duration<double>(scene.clock().WallNow() - created).count();
    }
    // Frames of 1/64 s (exact in binary), so a check falls every 0.3125 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(kTick);
    }
    // Runs frames until a countdown starts, for at most `limit` seconds; the time it started
    // at, in seconds since the ad manager was made.
    std::optional<double> RunUntilCountdown(double limit) {
        const double end = SinceCreation() + limit;
        while (SinceCreation() < end) {
            scene.Frame(kTick);
            if (countdown->adCountDownStarted) return SinceCreation();
        }
        return std::nullopt;
    }
    int InterstitialShows() const {
        int shows = 0;
        for (const std::string& show : library->shows) shows += show == "interstitial";
        return shows;
    }
    // The library's interstitial shown and closed, as the SDK reports it.
    void CloseInterstitial() {
        ads->OnInterstatialAdShown();
        ads->OnInterstatialAdClosed();
    }

    static constexpr double kTick = 1.0 / 64;
    static constexpr double kCheckEvery = IngameAds::kFramesPerCheck * kTick;
    ScreenParts parts{scene};
    testing_support::StandInLevelFlow* flow = nullptr;
    IngameAds* countdown = nullptr;
    AdCountdownDial* dial = nullptr;
    FakeAdLibrary* library = nullptr;
    engine::WallTime created;
};

TEST_F(IngameAdsTest, TheFirstCountdownComesAboutEightySecondsAfterTheAdManagerAndLeadsToTheAd) {
    Frames(1);
    EXPECT_EQ(countdown->firstTimeOut, 30) << "the ad manager's interval at start";
    std::optional<double> started = RunUntilCountdown(120);
    ASSERT_TRUE(started);
    // 55 s of age at creation, 5 s of countdown, 30 s of first wait, 100 s of quiet: more than
    // 80 s on the clock, at the first check after that.
    EXPECT_GT(*started, 80.0);
    EXPECT_LE(*started, 80.0 + kCheckEvery);
    EXPECT_TRUE(dial->shown());
    EXPECT_EQ(dial->secondsText(), "5");

    Frames(64 * 5 - 1);
    EXPECT_EQ(InterstitialShows(), 0) << "the ad waits for the countdown's 5 s";
    EXPECT_EQ(dial->secondsText(), "1");
    Frames(1);
    EXPECT_EQ(InterstitialShows(), 1);
    EXPECT_EQ(ads->lastClickedObjectName, "AutoInGame");
    Frames(2);
    EXPECT_FALSE(dial->shown()) << "the dial goes when its seconds have run";
    EXPECT_TRUE(countdown->adCountDownStarted) << "the request waits for its answer";

    CloseInterstitial();
    EXPECT_FALSE(countdown->adCountDownStarted);
    EXPECT_EQ(countdown->firstTimeOut, 0);
    EXPECT_EQ(analytics->ads.back(), "interstatial show AutoInGame");
}

TEST_F(IngameAdsTest, TheNextCountdownComesMoreThan105SecondsAfterAnInGameAd) {
    ASSERT_TRUE(RunUntilCountdown(120));
    Frames(64 * 5);
    CloseInterstitial();
    const double closed = SinceCreation();
    std::optional<double> next = RunUntilCountdown(200);
    ASSERT_TRUE(next);
    EXPECT_GT(*next - closed, 105.0);
    EXPECT_LE(*next - closed, 105.0 + kCheckEvery);
}

TEST_F(IngameAdsTest, ARefusedAdEndsTheCountdownWithoutMovingTheLastAdTime) {
    ASSERT_TRUE(RunUntilCountdown(120));
    const engine::WallTime lastAd = ads->lastAdShownTime;
    ads->enableInterstatial = false;  // the ad manager's gate answers false at once
    Frames(64 * 5);
    EXPECT_EQ(InterstitialShows(), 0);
    EXPECT_FALSE(countdown->adCountDownStarted);
    EXPECT_EQ(countdown->firstTimeOut, 0);
    EXPECT_EQ(ads->lastAdShownTime, lastAd);
}

// The countdown ended with no interstitial ready: it ends there, and a later one starts once the
// quiet time has passed again (the first wait now spent).
TEST_F(IngameAdsTest, ACountdownEndingWithNoAdReadyEndsAndALaterOneStarts) {
    ASSERT_TRUE(RunUntilCountdown(120));
    library->interReady = false;
    Frames(64 * 5);
    EXPECT_EQ(InterstitialShows(), 0);
    EXPECT_FALSE(countdown->adCountDownStarted);
    EXPECT_EQ(countdown->firstTimeOut, 0);

    library->interReady = true;
    std::optional<double> later = RunUntilCountdown(30);
    ASSERT_TRUE(later) << "the next countdown is not blocked";
    // The last full-screen ad is still the one at creation minus 55 s: 100 s of quiet plus the
    // 5 s countdown are long past, so it comes at the next check.
    EXPECT_LE(*later, 85.0 + 2 * kCheckEvery);
    Frames(64 * 5);
    EXPECT_EQ(InterstitialShows(), 1);
}

struct NoCountdownCase {
    const char* name;
    int levelIndex;
    LevelState state;
    bool inGameAdsEnabled;
    bool adsEnabled;
};

class IngameAdsNoCountdownTest : public IngameAdsTest,
                                 public ::testing::WithParamInterface<NoCountdownCase> {};

TEST_P(IngameAdsNoCountdownTest, NoCountdownStartsInTenMinutes) {
    const NoCountdownCase& c = GetParam();
    flow->Enter(c.levelIndex, c.state);
    ads->inGameAdsEnabled.SetValue(c.inGameAdsEnabled);
    ads->isAdsEnabled = c.adsEnabled;
    EXPECT_FALSE(RunUntilCountdown(600));
    EXPECT_FALSE(dial->shown());
    EXPECT_EQ(InterstitialShows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IngameAdsNoCountdownTest,
    ::testing::Values(NoCountdownCase{"FirstLevel", 0, LevelState::start, true, true},
                      NoCountdownCase{"SwitchOff", 3, LevelState::start, false, true},
                      NoCountdownCase{"AdsOff", 3, LevelState::start, true, false},
                      NoCountdownCase{"StartScreen", 3, LevelState::pause, true, true},
                      NoCountdownCase{"StageEnd", 3, LevelState::stageend, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
