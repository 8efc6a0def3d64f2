/*
 * Drives AdManager inside a test scene and checks how it loads, shows, paces, retries and reports
 * ads. Most tests swap in a fake ready library that records load times and shows; the test then
 * plays the library's part by calling the manager's On... methods. Game time moves only when a
 * test runs frames, so deadlines can be checked to the frame. Results are read from the completion
 * callbacks, the fake's records, the captured log and the analytics events.
 */
#include "game/ads/ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/present/event_system.h"
#include "game/ads/empty_ads.h"
#include "tests/game/ads/ads_test_support.h"

namespace game::testing_ads {
namespace {

using AdType = Enums::AdType;
using namespace std::chrono_literals;

class AdManagerTest : public AdsSceneTest {};

// Runs frames until the fake has asked for one more load; returns the game time that took.
double DelayOfNextLoad(engine::Scene& scene, std::vector<double>& loads,
                       const std::function<void()>& fail) {
    std::size_t before = loads.size();
    // The start time is taken before the failure is reported, so the result covers the whole wait.
    double failedAt = scene.clock().time();
    fail();
    // The limit is 400 frames of 0.25 s, or 100 s, which leaves room for the longest expected
    // delay of 64 s. Quarter seconds add up exactly in binary, so callers can compare the delays
    // as exact doubles.
    for (int frame = 0; frame < 400 && loads.size() == before; ++frame) scene.Frame(0.25);
    // The fake stores the game time of each load. Without a new load the result is -1, which
    // equals no expected delay.
    return loads.size() > before ? loads.back() - failedAt : -1;
}

// --- without an ad library ready -------------------------------------------------------------

TEST_F(AdManagerTest, WithAdsDisabledEveryRequestIsAnsweredFalseAtOnce) {
    // The fixture starts with the empty library; the rest of the test depends on that.
    ASSERT_NE(dynamic_cast<EmptyAds*>(ads->adLibrary.get()), nullptr);
    Run(20);
    EXPECT_FALSE(ads->adLibraryReady) << "the empty library never reports its start-up";
    for (AdType type : {AdType::banner, AdType::interstatial, AdType::rewardedVideo, AdType::mrec,
                        AdType::audioInter, AdType::audioRewarded}) {
        Completions done;
        ads->ShowAd(type, done.Callback(), false);
        // No frame runs between request and check, so the false answer must come from inside
        // ShowAd.
        EXPECT_EQ(done.results, std::vector<bool>{false}) << ToString(type);
    }
    EXPECT_FALSE(ads->IsRewardedReady());
    EXPECT_FALSE(ads->IsMRecReady());
    EXPECT_FALSE(ads->CanShowInterstatial());
    Run(20);
    EXPECT_FALSE(Logged("Load Banner"));
    EXPECT_TRUE(analytics->ads.empty());
}

TEST_F(AdManagerTest, ASecondAdManagerRemovesItsOwnObject) {
    auto& second = scene.CreateObject("second").AddComponent<AdManager>();
    // The weak reference is taken before the frame, because the component reference must not be
    // used once its object is gone.
    engine::ObjectRef secondObject(&second.gameObject());
    scene.Frame(kFrame);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(AdManager::instance.Get(), ads);
}

// --- start-up, banner, requests that show nothing --------------------------------------------

TEST_F(AdManagerTest, ReadyLibraryLoadsBothFormatsAtOnceAndTheBannerAfterItsDelay) {
    ads->enableBanner = true;
    FakeAdLibrary& library = UseReadyFakeLibrary();
    EXPECT_EQ(library.interstitialLoads.size(), 1u);
    EXPECT_EQ(library.rewardedLoads.size(), 1u);
    // Stopping one frame short and then running that frame pins the delay from both sides: too
    // early fails the first check, too late the second.
    Run(ads->bannerShowDelay - kFrame);
    EXPECT_FALSE(Logged("Load Banner"));
    Run(kFrame);
    EXPECT_TRUE(Logged("Load Banner"));
    EXPECT_EQ(library.shows, std::vector<std::string>{"banner"});
}

TEST_F(AdManagerTest, FailedBannerLoadIsRetriedAfterTheRetryTimeOut) {
    ads->enableBanner = true;
    FakeAdLibrary& library = UseReadyFakeLibrary();
    Run(ads->bannerShowDelay);
    // Drops the start-up banner from the record, so the next entry can only come from the retry.
    library.shows.clear();
    ads->OnBannerFailedToLoad();
    Run(ads->retryTimeOut - kFrame);
    EXPECT_TRUE(library.shows.empty());
    Run(kFrame);
    EXPECT_EQ(library.shows, std::vector<std::string>{"banner"});
}

TEST_F(AdManagerTest, FailedStartUpMakesAndStartsALibraryAgainThreeSecondsLater) {
    IAdLibrary* first = ads->adLibrary.get();
    ads->OnInitializeFailed();
    Run(3 - kFrame);
    // The old pointer is only compared here, never dereferenced, since its library is due to be
    // replaced.
    EXPECT_EQ(ads->adLibrary.get(), first);
    Run(kFrame);
    EXPECT_NE(ads->adLibrary.get(), first);
    EXPECT_NE(dynamic_cast<EmptyAds*>(ads->adLibrary.get()), nullptr);
}

TEST_F(AdManagerTest, MrecAndAudioRequestsKeepTheCallbackAndShowNothing) {
    FakeAdLibrary& library = UseReadyFakeLibrary();
    for (AdType type : {AdType::mrec, AdType::audioInter, AdType::audioRewarded}) {
        Completions done;
        ads->ShowAd(type, done.Callback(), false);
        // Runs past the limit that would complete an unanswered interstitial or rewarded request
        // with false. These three types get no such answer: the callback just stays stored in
        // adClosedFunc.
        Run(ads->unansweredRequestTimeout + 1);
        EXPECT_TRUE(done.results.empty()) << ToString(type);
        ASSERT_TRUE(ads->adClosedFunc) << ToString(type);
    }
    EXPECT_TRUE(library.shows.empty());
}

// --- debug lines -----------------------------------------------------------------------------

TEST_F(AdManagerTest, CreationLogsTheInitialAdTimeFiftyFiveSecondsBack) {
    // The logged time plus 55 s is 12:00:00, the scene's wall time at creation.
    EXPECT_TRUE(Logged("2026-01-01 11:59:05Last Ad Time"));
}

TEST_F(AdManagerTest, RequestsAndCompletionsWriteTheirDebugLinesInOrder) {
    UseReadyFakeLibrary();
    ads->selectedElement = [] { return std::optional<std::string>("btnSpin"); };
    scene.Frame(kFrame);  // the logging hub's start-up lines
    log->Clear();
    ads->ShowAd(
        AdType::interstatial, [](bool) {}, false);
    ads->OnInterstatialAdShown();
    ads->OnInterstatialAdClosed();
    scene.Frame(kFrame);
    for (bool earned : {true, false}) {
        ads->ShowAd(
            AdType::rewardedVideo, [](bool) {}, false);
        ads->OnRewardedShown();
        ads->OnRewardedClosed(earned);
        scene.Frame(kFrame);
    }
    std::vector<std::string> lines = log->Texts(engine::LogLevel::Info);
    // Placement lines are left out of the comparison; the placement tests below cover that value.
    std::erase_if(lines, [](const std::string& line) { return line.ends_with(" ad placement"); });
    // Rewarded requests show no pacing or readiness lines, because those checks apply to
    // interstitials only. The second rewarded round earns nothing, so it ends without "Last Ad
    // Shown" and "Last Logged Object".
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "interstatialtrying to show", "True time elapsed", "Checking inter ready",
                  "Inter is ready", "Inter Showing", "Inter Closed", "Last Ad Shown",
                  "rewardedVideotrying to show", "Show Rewarded", "Show Rewarded Done",
                  "Rewarded Shown", "Rewarded ShowTrue", "Last Ad Shown",
                  "Last Logged Object:btnSpin", "rewardedVideotrying to show", "Show Rewarded",
                  "Show Rewarded Done", "Rewarded Shown", "Rewarded ShowFalse"}));
}

// --- pacing ----------------------------------------------------------------------------------

struct PacingCase {
    int interval;
    // Game time run after SetDefaultVariables in the loop below, before the check.
    double secondsAfterCreation;
    bool elapsed;
};

TEST_F(AdManagerTest, FirstInterstitialIsPacedFromFiftyFiveSecondsBeforeCreation) {
    // The last ad counts as 55 s old at the start, and the age must exceed the interval. So 55
    // passes 30, 55 + 5 = 60 does not pass 60, and 60.25 does.
    for (PacingCase c :
         {PacingCase{30, 0, true}, PacingCase{60, 5, false}, PacingCase{60, 5.25, true}}) {
        ads->SetDefaultVariables();
        // Set after SetDefaultVariables, so nothing that call assigns can replace the case's
        // interval.
        ads->adsShownInterval = c.interval;
        Run(c.secondsAfterCreation);
        EXPECT_EQ(ads->IsEnoughTimeElapsed(), c.elapsed)
            << c.interval << " s, " << c.secondsAfterCreation << " s";
    }
    EXPECT_TRUE(Logged("False time elapsed"));
    EXPECT_TRUE(Logged("True time elapsed"));
}

TEST_F(AdManagerTest, InterstitialClosedAtTRefusesAtThirtySecondsExactlyAndAllowsHalfASecondLater) {
    FakeAdLibrary& library = UseReadyFakeLibrary();
    Completions first;
    // Allowed straight away because the starting age of 55 s already exceeds the 30 s interval.
    ads->ShowAd(AdType::interstatial, first.Callback(), false);
    ASSERT_EQ(library.shows, std::vector<std::string>{"interstitial"});
    ads->OnInterstatialAdClosed();
    ASSERT_EQ(first.results, std::vector<bool>{true});
    // Closing the ad stamps the pacing clock, so the waits below count from this moment.
    EXPECT_EQ(ads->lastAdShownTime, scene.clock().WallNow());

    Run(30);
    Completions refused;
    ads->ShowAd(AdType::interstatial, refused.Callback(), false);
    EXPECT_EQ(refused.results, std::vector<bool>{false}) << "refused at once, inside the request";
    EXPECT_EQ(library.shows.size(), 1u);

    // Now 30.5 s after the close. The refused request did not restart the wait, or only 0.5 s
    // would have passed.
    Run(0.5);
    Completions allowed;
    ads->ShowAd(AdType::interstatial, allowed.Callback(), false);
    EXPECT_TRUE(allowed.results.empty()) << "its answer comes when the ad closes";
    EXPECT_EQ(library.shows.size(), 2u);
}

TEST_F(AdManagerTest, OnlyAnEarnedRewardMovesThePacingClock) {
    UseReadyFakeLibrary();
    ads->ShowAd(
        AdType::rewardedVideo, [](bool) {}, false);
    ads->OnRewardedClosed(false);
    scene.Frame(kFrame);
    // The clock still holds its starting value, so the age is a little over 55 s. Had the
    // unrewarded ad moved it, the 30 s interval would refuse here.
    EXPECT_TRUE(ads->IsEnoughTimeElapsed())
        << "a rewarded ad without reward leaves the clock alone";

    ads->ShowAd(
        AdType::rewardedVideo, [](bool) {}, false);
    ads->OnRewardedClosed(true);
    Run(ads->adsShownInterval);
    // An age equal to the interval is still refused; the next frame takes it past the limit.
    EXPECT_FALSE(ads->CanShowInterstatial());
    Run(kFrame);
    EXPECT_TRUE(ads->CanShowInterstatial());
}

TEST_F(AdManagerTest, RefusedInterstitialIsAskedToLoadWhenNotReady) {
    FakeAdLibrary& library = UseReadyFakeLibrary();
    library.interReady = false;
    std::size_t loadsBefore = library.interstitialLoads.size();
    Completions done;
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    EXPECT_EQ(done.results, std::vector<bool>{false});
    // The refusal also asks for a fresh load, so one more is recorded than the start-up load.
    EXPECT_EQ(library.interstitialLoads.size(), loadsBefore + 1);
    EXPECT_TRUE(Logged("Inter is not ready"));
}

TEST_F(AdManagerTest, SwitchedOffInterstitialsAreRefused) {
    UseReadyFakeLibrary();
    ads->enableInterstatial = false;
    Completions done;
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    // Pacing and readiness would both allow this request, so the refusal comes from the switch
    // alone.
    EXPECT_EQ(done.results, std::vector<bool>{false});
}

// --- retries ---------------------------------------------------------------------------------

TEST_F(AdManagerTest, InterstitialLoadRetriesBackOffAndStartOverAfterALoad) {
    FakeAdLibrary& library = UseReadyFakeLibrary();
    auto fail = [this] { ads->OnInterstatialFailedToLoad(); };
    // The delay doubles with each failure in a row and is capped at 64 s: the seventh would be 128
    // but stays 64.
    for (double expected : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_DOUBLE_EQ(DelayOfNextLoad(scene, library.interstitialLoads, fail), expected);
    ads->OnInterstatialLoaded();
    EXPECT_EQ(ads->retryAttemptInter, 0);
    // A successful load resets the attempt counter, so the next failure waits 2 s again.
    EXPECT_DOUBLE_EQ(DelayOfNextLoad(scene, library.interstitialLoads, fail), 2);
    // Seven failures in the loop plus one after the reset, each reported once.
    EXPECT_EQ(std::count(analytics->ads.begin(), analytics->ads.end(), "interstatial failed_show "),
              8);
}

TEST_F(AdManagerTest, RewardedRetriesBackOffAndNeverStartOver) {
    FakeAdLibrary& library = UseReadyFakeLibrary();
    auto failLoad = [this] { ads->OnRewardedFailedToLoad(); };
    auto failShow = [this] { ads->OnRewardedFailedToShow(); };
    for (double expected : {2, 4, 8})
        EXPECT_DOUBLE_EQ(DelayOfNextLoad(scene, library.rewardedLoads, failLoad), expected);
    // Failed shows continue the series begun by failed loads, 16 s after 8 s, so both kinds share
    // one counter.
    for (double expected : {16, 32, 64})
        EXPECT_DOUBLE_EQ(DelayOfNextLoad(scene, library.rewardedLoads, failShow), expected);
    ads->OnRewardedLoaded();
    // Unlike the interstitial case, a successful load leaves the counter alone: the wait stays at
    // the 64 s cap instead of returning to 2 s.
    EXPECT_DOUBLE_EQ(DelayOfNextLoad(scene, library.rewardedLoads, failLoad), 64);
}

TEST_F(AdManagerTest, WithoutManualLoadsAFailedLoadIsOnlyReported) {
    FakeAdLibrary& library = UseReadyFakeLibrary();
    library.manual = false;
    ads->lastClickedObjectName = "btnSkip";
    ads->OnInterstatialFailedToLoad();
    ads->OnRewardedFailedToLoad();
    // Longer than the 64 s maximum delay, so a scheduled retry would have shown up by now.
    Run(100);
    EXPECT_EQ(library.interstitialLoads.size(), 1u) << "only the start-up load";
    EXPECT_EQ(ads->retryAttemptInter, 0);
    // Failures are reported under the last stored placement, even though no request was made here.
    EXPECT_EQ(analytics->ads, (std::vector<std::string>{"interstatial failed_show btnSkip",
                                                        "rewardedVideo failed_show btnSkip"}));
}

// --- placements ------------------------------------------------------------------------------

struct PlacementCase {
    // When true, the placement is "AutoInGame" whatever element is selected.
    bool autoCall;
    std::optional<std::string> selected;
    std::string placement;
};

TEST_F(AdManagerTest, PlacementIsAutoInGameTheSelectedElementOrNone) {
    FakeAdLibrary& library = UseReadyFakeLibrary();
    for (const PlacementCase& c :
         {PlacementCase{true, "btnUndo", "AutoInGame"}, PlacementCase{false, "btnUndo", "btnUndo"},
          PlacementCase{false, std::nullopt, "none"}}) {
        std::optional<std::string> selected = c.selected;
        // Captured by reference, so the selection can change between the request and the close.
        ads->selectedElement = [&selected] { return selected; };
        analytics->ads.clear();
        // Puts the last ad an hour back; otherwise the previous round's close would make pacing
        // refuse this request.
        ads->lastAdShownTime = scene.clock().WallNow() - 1h;
        ads->ShowAd(
            AdType::interstatial, [](bool) {}, c.autoCall);
        EXPECT_EQ(ads->lastClickedObjectName, c.placement);
        // If the placement were read again at close, the show event would carry this name instead.
        selected = "btnSomethingElse";
        ads->OnInterstatialAdClosed();
        scene.Frame(kFrame);
        EXPECT_EQ(analytics->ads, std::vector<std::string>{"interstatial show " + c.placement})
            << "the show event at close carries the placement of the request";
    }
    EXPECT_EQ(library.shows.size(), 3u);
}

TEST_F(AdManagerTest, PlacementDefaultsToTheUiElementPressedLast) {
    UseReadyFakeLibrary();
    // With no function set, the manager falls back to the scene event system's selected object.
    ads->selectedElement = nullptr;
    auto request = [&] {
        ads->lastAdShownTime = scene.clock().WallNow() - 1h;
        ads->ShowAd(
            AdType::rewardedVideo, [](bool) {}, false);
        return ads->lastClickedObjectName;
    };
    EXPECT_EQ(request(), "none");
    auto& button = scene.CreateObject("btnSkip");
    scene.GetSystem<engine::EventSystem>().SetSelectedGameObject(&button);
    EXPECT_EQ(request(), "btnSkip");
    // Once the selected object is destroyed and a frame has run, the placement returns to "none"
    // rather than keeping the old name.
    scene.Destroy(button);
    scene.Frame(kFrame);
    EXPECT_EQ(request(), "none");
}

}  // namespace
}  // namespace game::testing_ads
