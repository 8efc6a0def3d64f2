// How requests handed to the ad library complete: once each, on the main thread, and with false
// when no answer comes.

#include <gtest/gtest.h>

#include <thread>

#include "game/ads/ad_manager.h"
#include "tests/game/ads/ads_test_support.h"

namespace game::testing_ads {
namespace {

using AdType = Enums::AdType;

class AdRequestCompletionTest : public AdsSceneTest {
protected:
    void SetUp() override {
        // The base set-up must run first, because it prepares the manager that receives the fake
        // library.
        AdsSceneTest::SetUp();
        library = &UseReadyFakeLibrary();
    }
    // Set by SetUp for each test; the fixture does not own the library through this pointer.
    FakeAdLibrary* library = nullptr;
    Completions done;
};

TEST_F(AdRequestCompletionTest, InterstitialNeverDisplayedCompletesFalseAfterTheTimeout) {
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    ASSERT_EQ(library->shows, std::vector<std::string>{"interstitial"});
    // The shown event is never sent, so the timeout keeps running. One frame before its end
    // nothing has been answered; the next frame delivers false.
    Run(ads->unansweredRequestTimeout - kFrame);
    EXPECT_TRUE(done.results.empty());
    Run(kFrame);
    EXPECT_EQ(done.results, std::vector<bool>{false});
    // The callback ran on the thread that drives the frames, which is the test's own.
    EXPECT_EQ(done.threads.front(), std::this_thread::get_id());
    EXPECT_FALSE(ads->isFullScreenActive);
}

TEST_F(AdRequestCompletionTest, TimeoutRunsOnUnscaledTime) {
    // Scaled time now stands still, so a timer based on it would never expire and the request
    // would stay unanswered.
    scene.clock().SetTimeScale(0);
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    Run(ads->unansweredRequestTimeout);
    EXPECT_EQ(done.results, std::vector<bool>{false});
}

TEST_F(AdRequestCompletionTest, DisplayedInterstitialWaitsForItsCloseHoweverLong) {
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    ads->OnInterstatialAdShown();
    EXPECT_TRUE(ads->isFullScreenActive);
    // The shown event ends the timeout; from then on only the close completes the request.
    Run(ads->unansweredRequestTimeout * 3);
    EXPECT_TRUE(done.results.empty());
    ads->OnInterstatialAdClosed();
    EXPECT_EQ(done.results, std::vector<bool>{true});
    EXPECT_FALSE(ads->isFullScreenActive);
}

TEST_F(AdRequestCompletionTest, SecondHiddenEventForOneInterstitialCompletesNothingMore) {
    ads->ShowAd(AdType::interstatial, done.Callback(), false);
    ads->OnInterstatialAdClosed();
    scene.Frame(kFrame);
    ads->OnInterstatialAdClosed();
    scene.Frame(kFrame);
    // The first close must also drop the timeout, or a late false would be added to the result
    // here.
    Run(ads->unansweredRequestTimeout);
    EXPECT_EQ(done.results, std::vector<bool>{true});
}

TEST_F(AdRequestCompletionTest, RewardedHiddenWithoutResultCompletesFalseAfterTheGrace) {
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    ads->OnRewardedShown();
    Run(ads->unansweredRequestTimeout * 2);
    EXPECT_TRUE(done.results.empty()) << "on screen, no limit";
    ads->OnRewardedHidden();
    // The hidden event starts a short wait for the result, and the ad still counts as full screen
    // during it. When the wait runs out, the request completes with false.
    Run(ads->rewardedResultGrace - kFrame);
    EXPECT_TRUE(done.results.empty()) << "its result may still come";
    EXPECT_TRUE(ads->isFullScreenActive);
    Run(kFrame);
    EXPECT_EQ(done.results, std::vector<bool>{false});
    EXPECT_FALSE(ads->isFullScreenActive);
    EXPECT_LE(ads->rewardedResultGrace, 1.0) << "a short grace, not the full timeout";

    ads->OnRewardedClosed(true);
    scene.Frame(kFrame);
    EXPECT_EQ(done.results, std::vector<bool>{false}) << "a late result completes nothing again";
}

TEST_F(AdRequestCompletionTest, RewardedResultAfterTheHiddenEventStillCounts) {
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    ads->OnRewardedShown();
    ads->OnRewardedHidden();
    Run(ads->rewardedResultGrace - kFrame);
    ads->OnRewardedClosed(true);
    scene.Frame(kFrame);
    // Runs well past the grace period to show that the result cancelled it: otherwise a false
    // would follow the true.
    Run(ads->unansweredRequestTimeout);
    EXPECT_EQ(done.results, std::vector<bool>{true});
}

TEST_F(AdRequestCompletionTest, RewardedResultsCompleteOnceWithTheirValue) {
    for (bool earned : {true, false}) {
        Completions request;
        analytics->ads.clear();
        ads->lastClickedObjectName = "";
        ads->ShowAd(AdType::rewardedVideo, request.Callback(), false);
        ads->OnRewardedClosed(earned);
        // The opposite value arrives before the next frame, yet the first report wins and the
        // second is ignored.
        ads->OnRewardedClosed(!earned);
        scene.Frame(kFrame);
        EXPECT_EQ(request.results, std::vector<bool>{earned});
        // Requests without a selected element are filed under "none", which replaces the name
        // cleared above. An unearned reward is reported as failed_show.
        EXPECT_EQ(analytics->ads.front(),
                  earned ? "rewardedVideo reward_received none" : "rewardedVideo failed_show none");
    }
}

TEST_F(AdRequestCompletionTest, NewerRequestCompletesTheWaitingOneWithFalse) {
    Completions older;
    ads->ShowAd(AdType::rewardedVideo, older.Callback(), false);
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    // The older request is answered inside the second ShowAd call, before any frame runs, so at
    // most one request waits at a time.
    EXPECT_EQ(older.results, std::vector<bool>{false});
    ads->OnRewardedClosed(true);
    scene.Frame(kFrame);
    EXPECT_EQ(done.results, std::vector<bool>{true});
    EXPECT_EQ(older.results, std::vector<bool>{false})
        << "the reward goes to the request it answers";
}

TEST_F(AdRequestCompletionTest, ReplacedRequestThatAsksAgainAtOnceIsReplacedInTurn) {
    Completions asked;
    ads->ShowAd(
        AdType::rewardedVideo,
        [&](bool result) {
            done.results.push_back(result);
            ads->ShowAd(AdType::rewardedVideo, asked.Callback(), false);
        },
        false);
    Completions newer;
    // This call completes the first request with false, and that callback at once makes the
    // "asked" request. Being later than "newer", it replaces it, so "newer" also gets false before
    // this call returns.
    ads->ShowAd(AdType::rewardedVideo, newer.Callback(), false);
    EXPECT_EQ(done.results, std::vector<bool>{false});
    EXPECT_EQ(newer.results, std::vector<bool>{false})
        << "the request made from the callback is newest";
    ads->OnRewardedClosed(true);
    scene.Frame(kFrame);
    // The reward reaches the one request still waiting, and "newer" keeps its single false.
    EXPECT_EQ(asked.results, std::vector<bool>{true});
    EXPECT_EQ(newer.results, std::vector<bool>{false});
}

TEST_F(AdRequestCompletionTest, RequestTheLibraryReportsNotShownCompletesFalseAtOnce) {
    for (AdType type : {AdType::interstatial, AdType::rewardedVideo}) {
        Completions request;
        ads->ShowAd(type, request.Callback(), false);
        ads->OnFullScreenAdNotShown(type);
        EXPECT_EQ(request.results, std::vector<bool>{false}) << ToString(type);
        // Runs out the original timeout to show that it was cancelled with the request and adds no
        // second false.
        Run(ads->unansweredRequestTimeout);
        EXPECT_EQ(request.results, std::vector<bool>{false}) << ToString(type) << " once";
    }
}

TEST_F(AdRequestCompletionTest, NotShownReportOfTheOtherFormatLeavesTheRequestWaiting) {
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    // The report names its ad type, and a type that differs from the waiting request's is ignored.
    ads->OnFullScreenAdNotShown(AdType::interstatial);
    EXPECT_TRUE(done.results.empty());
}

TEST_F(AdRequestCompletionTest, InterstitialCloseDoesNotAnswerAWaitingRewardedRequest) {
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    ads->OnInterstatialAdClosed();
    // The frame gives a deferred completion the chance to arrive, so the empty result means the
    // close was not matched to the rewarded request.
    scene.Frame(kFrame);
    EXPECT_TRUE(done.results.empty());
}

}  // namespace
}  // namespace game::testing_ads
