#include "game/ads/remote/remote_config_kit.h"

#include <gtest/gtest.h>

#include "game/ads/ad_manager.h"
#include "game/ads/audio/odeo_ads.h"
#include "game/ads/countdown/ingame_ads.h"
#include "game/ads/remote/bb_remote_config.h"
#include "game/ads/remote/byte_brew_notification.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/ads/remote/ga_remote_config.h"
#include "game/scene/game_test_scene.h"
#include "sdk/analytics/analytics_sdks.h"

using namespace testing_support;

namespace {

TEST_F(GameTest, TheRemoteReadersSitOnTheAdManagersObjectBesideTheAudioAds) {
    GameTestScene run(Levels(1));
    engine::GameObject& adObject = run.game().adManager()->gameObject();
    EXPECT_NE(adObject.GetComponent<game::OdeoAds>(), nullptr);
    EXPECT_NE(adObject.GetComponent<game::BB_RemoteConfig>(), nullptr);
    EXPECT_NE(adObject.GetComponent<game::GA_RemoteConfig>(), nullptr);
    EXPECT_NE(adObject.GetComponent<game::ByteBrewNotification>(), nullptr);
    EXPECT_EQ(adObject.GetComponent<game::GA_AB_Manager>(), run.game().abManager());
}

TEST_F(GameTest, RemoteValuesChangedMidSessionReachTheAdsAtTheNextUpdate) {
    GameTestOptions options = Levels(1);
    // Both rules read "1" as on, so the later change to "0" has something to switch off.
    options.settings["analytics.remoteConfig.audioads"] = "1";
    GameTestScene run(std::move(options));
    run.Frames(3);
    game::AdManager& ads = *run.game().adManager();
    EXPECT_EQ(ads.adsShownInterval, 30);
    EXPECT_FALSE(ads.inGameAdsEnabled.Value());
    EXPECT_TRUE(ads.enableAudioAds);

    auto& sdks = run.scene().GetSystem<sdk::AnalyticsSdks>();
    // All three changes are queued before a frame runs, so a single frame has to deliver them
    // together.
    sdks.ChangeRemoteConfig("adinterval", "45");
    sdks.ChangeRemoteConfig("autoadinterval", "90");
    sdks.ChangeRemoteConfig("audioads", "0");
    // Delivered on the main thread, at the next frame.
    EXPECT_EQ(ads.adsShownInterval, 30);
    run.Frames(1);
    EXPECT_EQ(ads.adsShownInterval, 45);
    EXPECT_TRUE(ads.inGameAdsEnabled.Value());
    EXPECT_EQ(game::IngameAds::Instance().inAdsInterval, 90);
    EXPECT_FALSE(ads.enableAudioAds);

    // Taken away again: the number rule readers switch the countdown off; the interval stays.
    sdks.ChangeRemoteConfig("autoadinterval", std::nullopt);
    run.Frames(1);
    EXPECT_FALSE(ads.inGameAdsEnabled.Value());
    EXPECT_EQ(game::IngameAds::Instance().inAdsInterval, 90);
    EXPECT_EQ(run.game().abManager()->currentABName, "control");
}

// "audioads" 2 is on by the number rule and off by the text rule: the text rule runs last.
TEST_F(GameTest, TheTextRuleReaderHasTheLastWordAtStartAndAtEveryChange) {
    GameTestOptions options = Levels(1);
    // Audio ads begin switched on by the settings, so the false expected below has to be written
    // by a reader.
    options.settings["ads.enableAudioAds"] = true;
    options.settings["analytics.remoteConfig.audioads"] = "2";
    GameTestScene run(std::move(options));
    run.Frames(3);
    game::AdManager& ads = *run.game().adManager();
    EXPECT_FALSE(ads.enableAudioAds);

    // Going to "1", which both rules read as on, and back to "2" shows that the order holds for
    // updates as well as at the start.
    auto& sdks = run.scene().GetSystem<sdk::AnalyticsSdks>();
    sdks.ChangeRemoteConfig("audioads", "1");
    run.Frames(1);
    EXPECT_TRUE(ads.enableAudioAds);
    sdks.ChangeRemoteConfig("audioads", "2");
    run.Frames(1);
    EXPECT_FALSE(ads.enableAudioAds);
}

}  // namespace
