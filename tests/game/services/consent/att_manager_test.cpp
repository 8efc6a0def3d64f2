#include "game/services/consent/att_manager.h"

#include <gtest/gtest.h>

#include "game/scene/game_test_scene.h"
#include "game/services/consent/consent_kit.h"
#include "sdk/tracking/local_tracking_authorization.h"

using namespace testing_support;

namespace {

using Heard = std::vector<std::optional<bool>>;

struct ATTManagerTest : GameTest {
    static GameTestOptions Asking(bool ask) {
        GameTestOptions options = Levels(1);
        options.settings[game::ConsentKit::kAskOnStartKey] = ask;
        return options;
    }
};

}  // namespace

// The step is over before the first frame, with true, whether or not the prompt was to be asked
// for; asking for it only says why it was not looked up.
TEST_F(ATTManagerTest, TheStartStepFinishesWithTrueWhateverAskATTOnStartSays) {
    for (bool ask : {false, true}) {
        log->Clear();
        GameTestScene run(Asking(ask));
        game::ATTManager& consent = *run.game().attManager();
        ASSERT_EQ(&game::ATTManager::Instance(), &consent);
        EXPECT_EQ(consent.askATTOnStart, ask);
        EXPECT_EQ(consent.attPermissionValue.Value(), std::optional<bool>(true)) << ask;
        EXPECT_EQ(log->Contains(game::ATTManager::kStatusNotLookedUpLine), ask);
        EXPECT_FALSE(log->Contains(game::ATTManager::kPromptUnavailableLine))
            << "no prompt is asked for at start";
    }
}

// On a scene of its own, watched from before the start: empty at creation, then the result.
TEST_F(ATTManagerTest, SubscribersHearOnlyAChangedResult) {
    engine::Scene scene;
    auto& consent = scene.CreateObject("ATTManager").AddComponent<game::ATTManager>();
    consent.trackingAuthorization = &scene.GetSystem<sdk::LocalTrackingAuthorization>();
    Heard heard;
    engine::Subscription watch = consent.attPermissionValue.Subscribe(
        [&](const std::optional<bool>& value) { heard.push_back(value); });
    scene.Load();
    scene.Frame(1.0 / 60);
    EXPECT_EQ(heard, (Heard{std::nullopt, true})) << "the start step";
    consent.SetAttFinished(true);
    consent.SetAttFinished(false);
    EXPECT_EQ(heard, (Heard{std::nullopt, true, false}));
}

TEST_F(ATTManagerTest, AskingForThePromptOnlyWarns) {
    GameTestScene run(Levels(1));
    game::ATTManager& consent = *run.game().attManager();
    run.Frames(1);
    int sent = 0;
    engine::Subscription watch = consent.sentTrackingAuthorizationRequest.Subscribe([&] { ++sent; });
    Heard heard;
    engine::Subscription values = consent.attPermissionValue.Subscribe(
        [&](const std::optional<bool>& value) { heard.push_back(value); });
    consent.RequestAuthorizationTracking();
    EXPECT_TRUE(log->Contains(game::ATTManager::kPromptUnavailableLine));
    EXPECT_EQ(heard, Heard{true}) << "no change";
    EXPECT_EQ(sent, 0);
}
