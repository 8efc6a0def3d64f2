/*
 * Feeds event strings to an ApplovinAdsEventListener and checks what becomes of the ad manager's
 * open request. The listener lives in the same scene as the manager. A test opens a request with
 * ShowAd, hands the listener an event by a direct call, then reads the outcome from a Completions
 * object and the captured log.
 */
#include "game/ads/applovin_ads_event_listener.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/game/ads/ads_test_support.h"

namespace game::testing_ads {
namespace {

using AdType = Enums::AdType;

class ApplovinAdsEventListenerTest : public AdsSceneTest {
protected:
    void Configure() override {
        listener = &scene.CreateObject("listener").AddComponent<ApplovinAdsEventListener>();
    }
    ApplovinAdsEventListener* listener = nullptr;
};

struct EventCase {
    const char* ev;
    AdType request;
    std::optional<bool> completion;  // none: the event leads to nothing
};

TEST_F(ApplovinAdsEventListenerTest, FirstMatchingRuleDecides) {
    UseReadyFakeLibrary();
    // A name counts wherever it stands in the text, and the first rule that matches ends the
    // search: HIDDENINTER alone completes with true, yet together with DISPLAYEDINTER it leads to
    // nothing.
    const EventCase cases[] = {
        {"DISPLAYEDINTER", AdType::interstatial, std::nullopt},
        {"HIDDENINTER", AdType::interstatial, true},
        {"onHIDDENINTERevent", AdType::interstatial, true},
        {"DISPLAYEDINTER HIDDENINTER", AdType::interstatial, std::nullopt},
        {"LOADEDINTER", AdType::interstatial, std::nullopt},
        {"LOADINTERFAILED", AdType::interstatial, std::nullopt},
        {"REWARDAPPROVEDINFO", AdType::rewardedVideo, true},
        {"LOADEDREWARDED", AdType::rewardedVideo, std::nullopt},
        {"LOADREWARDEDFAILED", AdType::rewardedVideo, std::nullopt},
        {"HIDDENREWARDED", AdType::rewardedVideo, false},
        {"LOADEDREWARDED HIDDENREWARDED", AdType::rewardedVideo, std::nullopt},
        {"REWARDAPPROVEDINFO HIDDENREWARDED", AdType::rewardedVideo, true},
        {"SOMETHINGELSE", AdType::rewardedVideo, std::nullopt},
    };
    for (const EventCase& c : cases) {
        // The callback keeps a pointer to this object, so the request has to be settled before the
        // iteration ends; the two closing calls at the bottom of the loop see to that.
        Completions done;
        ads->lastAdShownTime = scene.clock().WallNow() - std::chrono::hours(1);
        ads->ShowAd(c.request, done.Callback(), false);
        listener->onAppLovinEventReceived(c.ev);
        scene.Frame(kFrame);
        std::vector<bool> expected;
        if (c.completion) expected.push_back(*c.completion);
        EXPECT_EQ(done.results, expected) << c.ev;
        EXPECT_TRUE(Logged(std::string("EVENT RECIEVED:") + c.ev));
        // Settle what is left so the next case starts idle.
        ads->OnInterstatialAdClosed();
        ads->OnRewardedClosed(false);
        scene.Frame(kFrame);
    }
}

TEST_F(ApplovinAdsEventListenerTest, ApprovedRewardCompletesOnTheMainThreadThenIsLogged) {
    UseReadyFakeLibrary();
    Completions done;
    ads->ShowAd(AdType::rewardedVideo, done.Callback(), false);
    listener->onAppLovinEventReceived("REWARDAPPROVEDINFO");
    EXPECT_TRUE(Logged("Reward Approved Sucesss"));
    // No frame has run since the event, so the completion happened inside the listener's call.
    EXPECT_EQ(done.results, std::vector<bool>{true});
    EXPECT_EQ(done.threads.front(), std::this_thread::get_id());
}

TEST_F(ApplovinAdsEventListenerTest, WithoutAnAdManagerTheEventIsOnlyLogged) {
    // The pointer `ads` must not be used after this; the frame that follows lets the destruction
    // take effect.
    scene.Destroy(ads->gameObject());
    scene.Frame(kFrame);
    listener->onAppLovinEventReceived("HIDDENINTER");
    EXPECT_TRUE(Logged("EVENT RECIEVED:HIDDENINTER"));
    EXPECT_TRUE(Logged("Ad event dropped: no ad manager"));
}

}  // namespace
}  // namespace game::testing_ads
