// What the view reports of remote configuration: the remote values as the analytics SDKs hand
// them out, what they put in force in the ads, and the A/B variant's name.

#include <gtest/gtest.h>

#include "game/ads/ad_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/view/game_view.h"
#include "sdk/analytics/analytics_sdks.h"

using namespace testing_support;

namespace {

using Values = std::vector<std::pair<std::string, std::optional<std::string>>>;

TEST_F(GameTest, TheViewReadsTheRemoteValuesAndWhatIsInForce) {
    GameTestOptions options = Levels(1);
    options.settings["analytics.remoteConfig.autoadinterval"] = "90";
    options.settings["analytics.remoteConfig.a_adinterval"] = "120";
    GameTestScene run(std::move(options));
    run.Frames(3);
    run.scene().GetSystem<sdk::AnalyticsSdks>().ChangeRemoteConfig("audioads", "0");
    run.Frames(1);

    auto remote = game::GameView(run.game()).remoteConfig();

    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->values, (Values{{"adinterval", std::nullopt},
                                      {"autoadinterval", "90"},
                                      {"audioads", "0"},
                                      {"a_adinterval", "120"}}));
    EXPECT_EQ(remote->adsShownInterval, 30);
    EXPECT_TRUE(remote->inGameAdsEnabled);
    EXPECT_EQ(remote->inAdsInterval, 90);
    EXPECT_FALSE(remote->enableAudioAds);
    EXPECT_EQ(remote->audioAdsInterval, 120);
    EXPECT_EQ(remote->abName, "control");
}

}  // namespace
