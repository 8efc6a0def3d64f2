// Requests through the mediation adapter while the SDK stand-in misbehaves: every request still
// completes once, on the main thread, within the ad manager's limits; a reward answered twice or
// too late is counted (and paid) at most once, and no ad is left counted as on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "game/ads/ad_manager.h"
#include "sdk/ads_mediation/ad_fault.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"
#include "tests/game/ads/ads_test_support.h"

namespace game::testing_ads {
namespace {

using AdType = Enums::AdType;
using sdk::AdFault;

// What the player does with the ad on screen.
enum class Player { closesWhenItMay, watchesToTheReward, refusesTheReward };

struct FaultCase {
    AdFault fault;
    double lateBy;
    AdType type;
    Player player;
    bool result;
    // Analytics: the interstitial's show or the rewarded ad's reward_received.
    long counted;
};

std::string Name(const FaultCase& c) {
    return sdk::AdFaultName(c.fault) + " " + std::to_string(c.lateBy) + " " + ToString(c.type) +
           " player " + std::to_string(static_cast<int>(c.player));
}

class AdFaultAnswersTest : public AdsSceneTest {
protected:
    void Configure() override {
        ads->isAdsEnabled = true;
        ads->mediationSdk = standIn;
        scene.GetSystem<sdk::LocalAdsMediationDriver>().Drive(standIn);
    }
    // Quarter-second frames; the player acts on what the stand-in has on screen.
    void Step(double seconds, Player player) {
        double end = scene.clock().unscaledTime() + seconds - 1e-9;
        while (scene.clock().unscaledTime() < end) {
            Act(player);
            scene.Frame(kFrame);
            standIn->Flush();
        }
        scene.Frame(0);
    }
    void Act(Player player) {
        auto overlay = standIn->overlay();
        if (!overlay) return;
        if (player == Player::refusesTheReward) standIn->RefuseReward();
        if (player == Player::watchesToTheReward) standIn->EarnReward();
        standIn->CloseAd();
    }
    long Count(const std::string& event) const {
        return std::count(analytics->ads.begin(), analytics->ads.end(), event);
    }

    std::shared_ptr<sdk::LocalAdsMediation> standIn =
        std::make_shared<sdk::LocalAdsMediation>(sdk::LocalAdsMediationOptions{});
};

TEST_F(AdFaultAnswersTest, EveryRequestCompletesOnceOnTheMainThreadAndCountsAtMostOnce) {
    const double timeout = 10;  // the ad manager's unanswered-request timeout
    const FaultCase cases[] = {
        {AdFault::none, 0, AdType::interstatial, Player::closesWhenItMay, true, 1},
        {AdFault::never, 0, AdType::interstatial, Player::closesWhenItMay, false, 0},
        {AdFault::twice, 0, AdType::interstatial, Player::closesWhenItMay, true, 1},
        {AdFault::late, 0.5, AdType::interstatial, Player::closesWhenItMay, true, 1},
        // Shown after its request gave up: it was seen, so it counts, once.
        {AdFault::late, timeout + 2, AdType::interstatial, Player::closesWhenItMay, false, 1},
        {AdFault::none, 0, AdType::rewardedVideo, Player::watchesToTheReward, true, 1},
        {AdFault::never, 0, AdType::rewardedVideo, Player::watchesToTheReward, false, 0},
        {AdFault::twice, 0, AdType::rewardedVideo, Player::watchesToTheReward, true, 1},
        {AdFault::late, 0.5, AdType::rewardedVideo, Player::watchesToTheReward, true, 1},
        // A reward after its request gave up reaches no one: nothing paid, nothing counted.
        {AdFault::late, timeout + 2, AdType::rewardedVideo, Player::watchesToTheReward, false, 0},
        {AdFault::twice, 0, AdType::rewardedVideo, Player::refusesTheReward, false, 0},
        {AdFault::late, 0.5, AdType::rewardedVideo, Player::refusesTheReward, false, 0},
        {AdFault::late, timeout + 2, AdType::rewardedVideo, Player::refusesTheReward, false, 0},
    };
    Step(3, Player::closesWhenItMay);  // start-up and the first loads
    ASSERT_TRUE(ads->IsInterstatialReady() && ads->IsRewardedReady());
    ASSERT_DOUBLE_EQ(ads->unansweredRequestTimeout, timeout);
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(Name(c));
        analytics->ads.clear();
        standIn->SetFault(c.fault, c.lateBy);
        ads->lastAdShownTime = scene.clock().WallNow() - std::chrono::hours(1);
        Completions done;
        ads->ShowAd(c.type, done.Callback(), false);
        // Within the timeout and a grace every request has its answer.
        Step(timeout + ads->rewardedResultGrace + kFrame, c.player);
        EXPECT_EQ(done.results, std::vector<bool>{c.result});
        // Whatever was still on its way arrives; it completes nothing more.
        Step(c.lateBy + 20, c.player);
        EXPECT_EQ(done.results, std::vector<bool>{c.result});
        ASSERT_EQ(done.threads.size(), 1u);
        EXPECT_EQ(done.threads.front(), std::this_thread::get_id());
        const std::string counted = c.type == AdType::interstatial
                                        ? "interstatial show none"
                                        : "rewardedVideo reward_received none";
        EXPECT_EQ(Count(counted), c.counted);
        if (c.type == AdType::rewardedVideo) {
            EXPECT_EQ(Count("rewardedVideo show none"), c.fault == AdFault::never ? 0 : 1)
                << "one ad, one show";
        }
        EXPECT_FALSE(ads->isFullScreenActive) << "no ad is on screen any more";
        EXPECT_FALSE(standIn->overlay());
        standIn->SetFault(AdFault::none);
        EXPECT_TRUE(ads->IsInterstatialReady() && ads->IsRewardedReady()) << "the next ads load";
    }
}

}  // namespace
}  // namespace game::testing_ads
