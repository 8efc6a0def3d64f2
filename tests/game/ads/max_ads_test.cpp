// The mediation adapter driving the local SDK stand-in, whose events arrive on its own thread.

#include "game/ads/max_ads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "game/ads/empty_ads.h"
#include <mutex>

#include "engine/io/data_folder.h"
#include "sdk/ads_mediation/ad_impression_feed.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/ads_mediation/recording_ads_mediation.h"
#include "support/test_support.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"
#include "tests/game/ads/ads_test_support.h"

namespace game::testing_ads {
namespace {

using AdType = Enums::AdType;

// Seconds. Each is a whole number of quarter-second frames (4, 8, 20 and 60), so a Step of that
// length ends on the very frame where the delay runs out.
constexpr double kInitializeDelay = 1;
constexpr double kLoadDelay = 2;
constexpr double kClosableAfter = 5;
constexpr double kRewardedDuration = 15;

sdk::LocalAdsMediationOptions StandInOptions() {
    sdk::LocalAdsMediationOptions options;
    options.initializeDelay = kInitializeDelay;
    options.loadDelay = kLoadDelay;
    options.interstitialClosableAfter = kClosableAfter;
    options.rewardedDuration = kRewardedDuration;
    return options;
}

class MaxAdsTest : public AdsSceneTest {
protected:
    // Called from SetUp before the scene loads, so the manager finds the SDK and the enabled flag
    // when it starts. The fixture's members are already constructed by then, which is why standIn
    // can be handed over here.
    void Configure() override {
        ads->isAdsEnabled = true;
        ads->mediationSdk = standIn;
        scene.GetSystem<sdk::LocalAdsMediationDriver>().Drive(standIn);
    }
    // Frames of a quarter second; after each the stand-in's events are delivered, so the next
    // frame runs what they posted to the main thread.
    void Step(double seconds) {
        // The small amount taken off keeps a rounding error in the sum from adding a frame.
        // Step(1) runs four frames of 0.25 and then the closing one of zero length.
        double end = scene.clock().unscaledTime() + seconds - 1e-9;
        while (scene.clock().unscaledTime() < end) {
            scene.Frame(kFrame);
            standIn->Flush();
        }
        // Runs what the last Flush posted without moving time on, so a test can check results
        // right after Step.
        scene.Frame(0);
    }
    // Three seconds in all: one for the SDK to start and two for the loads asked for at that
    // point. With the default fill both full-screen formats are then ready.
    void StartUp() { Step(kInitializeDelay + kLoadDelay); }
    // Throws std::bad_cast when the manager holds another kind of library, so a test that swaps
    // the adapter must not call this afterwards.
    MaxAds& adapter() { return dynamic_cast<MaxAds&>(*ads->adLibrary); }
    // Compares whole entries of the form "type action placement". An ad without a placement
    // therefore ends in a space, as in "banner show ".
    long Count(const std::string& event) const {
        return std::count(analytics->ads.begin(), analytics->ads.end(), event);
    }

    std::shared_ptr<sdk::LocalAdsMediation> standIn =
        std::make_shared<sdk::LocalAdsMediation>(StandInOptions());
    Completions done;
};

TEST_F(MaxAdsTest, StartUpReportsReadyThenLoadsBothFullScreenFormats) {
    EXPECT_TRUE(adapter().manuallyLoadAds());
    // Three of the four start-up frames: the library must not be ready at 0.75 seconds, and must
    // be at 1.
    Step(kInitializeDelay - kFrame);
    EXPECT_FALSE(ads->adLibraryReady);
    Step(kFrame);
    EXPECT_TRUE(ads->adLibraryReady);
    EXPECT_EQ(standIn->mediatedNetworkDataProcessingOptions(), std::vector<std::string>{});
    EXPECT_TRUE(standIn->isTestMode()) << "empty settings";
    Step(kLoadDelay);
    EXPECT_TRUE(ads->IsInterstatialReady());
    EXPECT_TRUE(ads->IsRewardedReady());
}

TEST_F(MaxAdsTest, AdUnitsComeFromTheSettingsWithEnvironmentOverrides) {
    // Answers for one name and gives nothing for the others. The rewarded unit thus changes from
    // the 2123... value of the settings to 9999..., while the other three keep what the settings
    // say.
    auto environment = [](const std::string& name) -> std::optional<std::string> {
        if (name == "BEADS_ADS_REWARDEDUNITID") return "9999999999abcdef";
        return std::nullopt;
    };
    auto settings = engine::Settings::FromJson({{"ads.bannerUnitId", "0123456789abcdef"},
                                                {"ads.interstitialUnitId", "1123456789abcdef"},
                                                {"ads.rewardedUnitId", "2123456789abcdef"},
                                                {"ads.mrecUnitId", "3123456789abcdef"}},
                                               environment);
    // Built by hand next to the manager's own adapter, because the units under test come from the
    // settings made above and not from the scene.
    MaxAds made(*ads, standIn, MaxAdsUnits::FromSettings(settings));
    EXPECT_EQ(made.bannerAdUnitId, "0123456789abcdef");
    EXPECT_EQ(made.interstatialAdUnitId, "1123456789abcdef");
    EXPECT_EQ(made.rewardedAdUnitId, "9999999999abcdef");
    EXPECT_EQ(made.mrecAdUnitId, "3123456789abcdef");
    EXPECT_FALSE(log->Contains("Setting ads.rewardedUnitId is malformed"));
}

TEST_F(MaxAdsTest, MalformedSettingIsReportedByItsKeyAlone) {
    const std::string secret = "not-a-key";
    MaxAdsUnits::FromSettings(engine::Settings::FromJson({{"ads.sdkKey", secret}}));
    EXPECT_TRUE(Logged("Setting ads.sdkKey is malformed"));
    // Goes through every captured line, not just the one about the key, so the value may not turn
    // up in any other message either.
    for (const std::string& line : log->Texts())
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(MaxAdsTest, MrecCountsAsReadyBeforeAnyLoad) {
    MaxAds fresh(*ads, std::make_shared<sdk::LocalAdsMediation>(), MaxAdsUnits{});
    EXPECT_TRUE(fresh.IsMrecReady());
    EXPECT_FALSE(fresh.IsInterReady());
}

TEST_F(MaxAdsTest, ClosedInterstitialCompletesOnceOnTheMainThread) {
    StartUp();
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    Step(kFrame);
    ASSERT_TRUE(standIn->overlay());
    EXPECT_TRUE(ads->isFullScreenActive);
    EXPECT_FALSE(standIn->CloseAd()) << "not closable in its first seconds";
    Step(kClosableAfter);
    ASSERT_TRUE(standIn->CloseAd());
    Step(kFrame);
    EXPECT_EQ(done.results, std::vector<bool>{true});
    EXPECT_EQ(done.threads.front(), std::this_thread::get_id());
    EXPECT_NE(done.threads.front(), standIn->deliveryThreadId());
    EXPECT_FALSE(ads->isFullScreenActive);
    EXPECT_EQ(Count("interstatial show none"), 1);
    Step(kLoadDelay);
    EXPECT_TRUE(adapter().IsInterReady()) << "the next one is loaded";
}

TEST_F(MaxAdsTest, EarnedRewardCompletesTrueOnTheMainThreadBeforeTheAdCloses) {
    StartUp();
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    // Stops at 14.75 of the 15 seconds, where nothing may have been reported. The next quarter
    // second earns the reward while the ad is still up.
    Step(kRewardedDuration - kFrame);
    EXPECT_TRUE(done.results.empty());
    Step(kFrame);
    EXPECT_EQ(done.results, std::vector<bool>{true});
    EXPECT_EQ(done.threads.front(), std::this_thread::get_id());
    ASSERT_TRUE(standIn->CloseAd());
    // Waits out the timeout after the close, since neither the close nor the timeout may add a
    // second result to the one already given.
    Step(ads->unansweredRequestTimeout);
    EXPECT_EQ(done.results, std::vector<bool>{true});
    EXPECT_EQ(Count("rewardedVideo reward_received none"), 1);
}

TEST_F(MaxAdsTest, RewardedClosedEarlyLoadsAgainAndSettlesFalseAfterTheGrace) {
    StartUp();
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    Step(kFrame);
    // Ends the ad before the reward is earned. The close by itself does not settle the request:
    // the manager leaves room for a late reward and answers false once rewardedResultGrace has
    // passed.
    ASSERT_TRUE(standIn->RefuseReward());
    Step(kFrame);
    EXPECT_TRUE(done.results.empty()) << "the callback route carries no result";
    Step(ads->rewardedResultGrace);
    EXPECT_EQ(done.results, std::vector<bool>{false});
    EXPECT_FALSE(ads->isFullScreenActive);
    Step(kLoadDelay);
    EXPECT_TRUE(ads->IsRewardedReady()) << "hidden asks for a new load";
}

TEST_F(MaxAdsTest, RewardedRequestWithNoFillSettlesFalseAtOnce) {
    // Has to come before StartUp, because the first loads are asked for during it and would
    // otherwise be filled.
    standIn->SetFillRate(0);
    StartUp();
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    // Checked without a Step in between, so the answer must come from within ShowAd. The later
    // wait proves that the timeout does not answer again.
    EXPECT_EQ(done.results, std::vector<bool>{false});
    Step(ads->unansweredRequestTimeout);
    EXPECT_EQ(done.results, std::vector<bool>{false});
}

TEST_F(MaxAdsTest, RewardedDisplayFailureSettlesFalseAtOnceAndIsRetried) {
    StartUp();
    // Affects the next show alone. The ad is loaded, so ShowAd gets past the readiness check and
    // the failure arrives as an event, one Step later.
    standIn->FailNextShow();
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    Step(kFrame);
    EXPECT_EQ(done.results, std::vector<bool>{false});
    EXPECT_EQ(ads->retryAttemptRewarded, 1);
    EXPECT_FALSE(ads->isFullScreenActive);
}

TEST_F(MaxAdsTest, DisplayFailureIsRetriedAndTheRequestSettlesFalse) {
    StartUp();
    standIn->FailNextShow();
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    Step(kFrame);
    EXPECT_FALSE(standIn->overlay());
    EXPECT_EQ(done.results, std::vector<bool>{false}) << "settled at once, not after a timeout";
    EXPECT_EQ(ads->retryAttemptInter, 1);
    EXPECT_EQ(Count("interstatial failed_show none"), 1);
    // Two seconds of waiting before the retry plus two for the load itself. Success sets the
    // attempt counter back to 0.
    Step(2 + kLoadDelay);
    EXPECT_EQ(ads->retryAttemptInter, 0) << "the retried load succeeded";
    Step(ads->unansweredRequestTimeout);
    EXPECT_EQ(done.results, std::vector<bool>{false});
}

// The wait grows with the attempts: 2 seconds after the first failure, 4 after the second, each
// followed by the 2 seconds of a load. The fill rate is restored before the third load, which then
// resets the counter.
TEST_F(MaxAdsTest, NoFillIsRetriedWithBackOff) {
    standIn->SetFillRate(0);
    StartUp();
    EXPECT_EQ(ads->retryAttemptInter, 1);
    Step(2 + kLoadDelay);
    EXPECT_EQ(ads->retryAttemptInter, 2);
    standIn->SetFillRate(1);
    Step(4 + kLoadDelay);
    EXPECT_EQ(ads->retryAttemptInter, 0);
}

TEST_F(MaxAdsTest, PaidBannerAndMrecImpressionsAreReportedAsShows) {
    // Set after the scene has loaded but before the SDK has started, which is early enough for the
    // banner to be shown once bannerShowDelay has passed.
    ads->enableBanner = true;
    StartUp();
    Step(ads->bannerShowDelay);
    EXPECT_EQ(Count("banner show "), 1);
    ads->ShowMREC();
    Step(kFrame);
    EXPECT_EQ(Count("mrec show pause"), 1);
    std::vector<sdk::AdViewOnScreen> views = standIn->viewsOnScreen();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].position, sdk::AdViewPosition::BottomCenter);
    EXPECT_EQ(views[1].position, sdk::AdViewPosition::Centered);
    standIn->ClickBanner();
    Step(kFrame);
    EXPECT_EQ(Count("banner clicked "), 1);
}

TEST_F(MaxAdsTest, StartUpRetryOverAnSdkAlreadyUpEndsReadyAndHearsTheAdsEvents) {
    StartUp();
    // Kept for comparing addresses; the object it points to may be gone after the retry, so it
    // must not be dereferenced.
    IAdLibrary* first = ads->adLibrary.get();
    ads->OnInitializeFailed();
    // Long enough for the manager to make its second try. The SDK is already running, so the new
    // adapter has to become ready without a fresh start-up event.
    Step(3);
    ASSERT_NE(ads->adLibrary.get(), first) << "a new adapter was made";
    EXPECT_TRUE(ads->adLibraryReady) << "the SDK does not report its start-up again";
    Step(kLoadDelay);
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    Step(kClosableAfter);
    ASSERT_TRUE(standIn->CloseAd());
    Step(kFrame);
    EXPECT_EQ(done.results, std::vector<bool>{true}) << "the new adapter hears the close";
    EXPECT_FALSE(ads->isFullScreenActive);
}

TEST_F(MaxAdsTest, StartUpRetryDuringTheSdksStartUpEndsReadyOnce) {
    // Reported before a single frame has run, while the SDK still has its whole second of start-up
    // ahead.
    ads->OnInitializeFailed();
    Step(3 + kLoadDelay);
    EXPECT_TRUE(ads->adLibraryReady);
    // Drops the entries made so far, so that the count below covers this one failed show. Handlers
    // left over from the first adapter would make it 2.
    analytics->ads.clear();
    standIn->FailNextShow();
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    Step(kFrame);
    EXPECT_EQ(Count("interstatial failed_show none"), 1) << "one set of handlers, not two";
}

// Raises the events by hand from a thread of its own. Joining that thread first means all three
// have been raised before the checks, so an unchanged manager shows that they wait for the frame
// and are not merely late.
TEST_F(MaxAdsTest, EventsRaisedOnAnotherThreadTakeEffectOnTheMainThreadAtTheNextFrame) {
    StartUp();
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    analytics->ads.clear();
    std::thread sdkThread([this] {
        sdk::FullScreenAdEvents& events = standIn->interstitialEvents();
        sdk::AdInfo info{"unit", sdk::AdFormat::Interstitial, "Local network", "", 0};
        events.displayed.Raise("unit", info);
        events.clicked.Raise("unit", info);
        events.hidden.Raise("unit", info);
    });
    sdkThread.join();
    EXPECT_FALSE(ads->isFullScreenActive) << "nothing is touched off the main thread";
    EXPECT_TRUE(analytics->ads.empty());
    EXPECT_TRUE(done.results.empty());
    scene.Frame(kFrame);
    EXPECT_EQ(done.results, std::vector<bool>{true});
    EXPECT_EQ(done.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    // The click precedes the show although displayed was raised first: the show entry is written
    // with the close, not with the display.
    EXPECT_EQ(analytics->ads,
              (std::vector<std::string>{"interstatial clicked none", "interstatial show none"}));
}

TEST_F(MaxAdsTest, EventsAfterTheAdapterIsGoneReachNobody) {
    StartUp();
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    Step(kClosableAfter);
    // Replacing the library destroys the adapter, while the SDK lives on through the fixture's
    // shared pointer and still raises the close.
    ads->adLibrary = std::make_unique<EmptyAds>(*ads);
    ASSERT_TRUE(standIn->CloseAd());
    Step(kFrame);
    EXPECT_TRUE(ads->isFullScreenActive) << "the close was not forwarded";
    Step(ads->unansweredRequestTimeout);
    EXPECT_TRUE(done.results.empty()) << "shown ads wait for their close";
}

// An SDK behind the mediation interface that no stand-in driver knows of: the test moves it on.
class UndrivenSdkTest : public AdsSceneTest {
protected:
    void Configure() override {
        // Must be set before the scene loads, so that the recording goes into the temporary
        // directory.
        scene.SetDataFolder(engine::DataFolder::Resolve("beads", dir.path()));
        ads->isAdsEnabled = true;
        ads->mediationSdk = standIn;
    }
    void Step(double seconds) {
        double end = scene.clock().unscaledTime() + seconds - 1e-9;
        while (scene.clock().unscaledTime() < end) {
            scene.Frame(kFrame);
            standIn->Tick(scene.clock().unscaledTime());
            standIn->Flush();
        }
        scene.Frame(0);
    }

    testing_support::TempDir dir;
    std::shared_ptr<sdk::LocalAdsMediation> standIn =
        std::make_shared<sdk::LocalAdsMediation>(StandInOptions());
};

TEST_F(UndrivenSdkTest, ItsPaidImpressionsReachTheFeedOnce) {
    // Both are declared before the connection, so they are destroyed after it. The mutex is needed
    // because the handler can run on the SDK's delivery thread while the test reads the list.
    std::vector<sdk::AdInfo> seen;
    std::mutex seenMutex;
    auto connection = scene.GetSystem<sdk::AdImpressionFeed>().impressions()->Subscribe(
        [&](const sdk::AdInfo& info) {
            std::lock_guard lock(seenMutex);
            seen.push_back(info);
        });
    Step(kInitializeDelay + kLoadDelay);
    ads->ShowAd(AdType::interstatial, [](bool) {}, false);
    Step(kFrame);
    std::lock_guard lock(seenMutex);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].format, sdk::AdFormat::Interstitial);
}

TEST_F(UndrivenSdkTest, ItsCallsAndEventsAreRecordedUnderTheDataFoldersAnalytics) {
    Step(kInitializeDelay + kLoadDelay);
    std::string text = testing_support::ReadAll(dir / sdk::RecordingAdsMediation::fileName);
    EXPECT_NE(text.find(R"("call":"InitializeSdk")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("event":"sdkInitialized")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("call":"LoadInterstitial")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("event":"interstitial.loaded")"), std::string::npos) << text;
    // No record may open with the call itself; another field has to come before it in each line.
    EXPECT_EQ(text.find(R"({"call")"), std::string::npos) << "every line is stamped first";
}

}  // namespace
}  // namespace game::testing_ads
