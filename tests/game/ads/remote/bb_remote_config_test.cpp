/*
 * Checks how the custom-event reader waits for its SDK, using a hand-written SDK double that
 * becomes ready only when the test sets a flag. The tests build a scene around the double, advance
 * it in quarter-second frames and read back the double's record of questions and handlers. The
 * reader asks every 3 s until the answer is yes, registers one handler and then stops asking. The
 * start of push notifications is checked through the same double.
 */
#include "game/ads/remote/bb_remote_config.h"

#include <gtest/gtest.h>

#include <map>

#include "game/ads/remote/byte_brew_notification.h"
#include "remote_readers_test.h"

namespace game::testing_remote {
namespace {

// A custom-event SDK whose library finishes initializing only when the test says so; it keeps
// the game time of every readiness question and the handlers registered.
class LateCustomEvents : public sdk::ICustomEventAnalytics {
public:
    const engine::Clock* clock = nullptr;
    bool ready = false;
    std::vector<double> askedAt;
    std::vector<sdk::RemoteConfigsHandler> handlers;
    std::map<std::string, std::string> values;
    int pushStarts = 0;

    void Initialize() override {}
    bool IsInitialized() override {
        askedAt.push_back(clock ? clock->time() : 0.0);  // no clock yet: the scene is loading
        return ready;
    }
    void NewCustomEvent(const std::string&, const std::string&) override {}
    void NewProgressionEvent(sdk::ProgressionType, const std::string&,
                             const std::string&) override {}
    void TrackAdEvent(const std::string&, const std::string&) override {}
    sdk::RemoteConfigsHandlerId RegisterRemoteConfigsUpdated(
        sdk::RemoteConfigsHandler handler) override {
        handlers.push_back(std::move(handler));
        // The id is the handler count after the insertion, so the first id is 1 and none is 0.
        return handlers.size();
    }
    void UnregisterRemoteConfigsUpdated(sdk::RemoteConfigsHandlerId) override {}
    std::string GetRemoteConfigValue(const std::string& key,
                                     const std::string& fallback) override {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    void StartPushNotifications() override { ++pushStarts; }
};

struct BBRemoteConfigTest : RemoteReaderTest {
    std::shared_ptr<LateCustomEvents> sdk = std::make_shared<LateCustomEvents>();
    // Declared after sdk, so it is destroyed first: the double keeps a raw pointer to this scene's
    // clock.
    std::unique_ptr<RemoteReaderScene> run;

    void Start() {
        run = std::make_unique<RemoteReaderScene>(Reader::ByteBrew, engine::Json::object(), sdk);
        sdk->clock = &run->scene.clock();
    }
};

TEST_F(BBRemoteConfigTest, WaitsForTheSdkAskingAgainEvery3Seconds) {
    Start();
    run->Run(0.25);  // the hub initializes at its start step
    ASSERT_EQ(sdk->askedAt.size(), 1u) << "asked once the hub was initialized";
    EXPECT_TRUE(log->Contains("Registering the remote config listener"));
    EXPECT_TRUE(log->Contains("Custom event analytics not initialized yet; trying again in 3 s"));

    // This takes the run to 8.25 s. With the first question at 0.25 s at the latest, the repeats 3
    // s and 6 s after it fall inside, and the one 9 s after it does not.
    run->Run(8);
    ASSERT_EQ(sdk->askedAt.size(), 3u);
    EXPECT_DOUBLE_EQ(sdk->askedAt[1] - sdk->askedAt[0], 3.0);
    EXPECT_DOUBLE_EQ(sdk->askedAt[2] - sdk->askedAt[1], 3.0);
    EXPECT_TRUE(sdk->handlers.empty());

    // The flag alone tells the reader nothing; it is noticed at the fourth question, which 2 more
    // seconds reach.
    sdk->ready = true;
    run->Run(2);
    ASSERT_EQ(sdk->askedAt.size(), 4u);
    EXPECT_DOUBLE_EQ(sdk->askedAt[3] - sdk->askedAt[2], 3.0);
    ASSERT_EQ(sdk->handlers.size(), 1u);

    // Registered for good: no more questions, and each notification applies the values.
    run->Run(10);
    EXPECT_EQ(sdk->askedAt.size(), 4u);
    EXPECT_FALSE(run->ads->inGameAdsEnabled.Value());
    sdk->values = {{"autoadinterval", "90"}};
    sdk->handlers[0]();
    EXPECT_TRUE(run->ads->inGameAdsEnabled.Value());
    EXPECT_EQ(run->countdown->inAdsInterval, 90);
}

TEST_F(BBRemoteConfigTest, RegistersAtOnceWhenTheSdkIsReadyWithTheHub) {
    // Set before the scene exists, so the very first question is answered yes and no retry
    // follows.
    sdk->ready = true;
    Start();
    run->Run(0.25);
    EXPECT_EQ(sdk->askedAt.size(), 1u);
    EXPECT_EQ(sdk->handlers.size(), 1u);
    run->Run(10);
    EXPECT_EQ(sdk->askedAt.size(), 1u);
}

TEST_F(BBRemoteConfigTest, AReaderAddedAfterTheHubWasInitializedStillWaitsForTheSdk) {
    Start();
    run->Run(0.25);
    engine::GameObject& adObject = run->ads->gameObject();
    // The scene's own reader is switched off first, so the questions counted below come from the
    // new one alone.
    adObject.GetComponent<BB_RemoteConfig>()->SetEnabled(false);
    sdk->askedAt.clear();

    adObject.AddComponent<BB_RemoteConfig>();
    // Asked inside AddComponent already, before another frame runs.
    ASSERT_EQ(sdk->askedAt.size(), 1u);
    run->Run(6);
    EXPECT_EQ(sdk->askedAt.size(), 3u);
    sdk->ready = true;
    run->Run(3);
    EXPECT_EQ(sdk->handlers.size(), 1u);
}

TEST_F(BBRemoteConfigTest, PushNotificationsStartAtTheStartStep) {
    Start();
    run->ads->gameObject().AddComponent<ByteBrewNotification>();
    // Adding the component does not start push yet; the first frame does, and later frames do not
    // repeat it.
    EXPECT_EQ(sdk->pushStarts, 0);
    run->Run(0.25);
    EXPECT_EQ(sdk->pushStarts, 1);
    run->Run(1);
    EXPECT_EQ(sdk->pushStarts, 1);
}

}  // namespace
}  // namespace game::testing_remote
