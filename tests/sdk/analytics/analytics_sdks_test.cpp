#include "sdk/analytics/analytics_sdks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/io/data_folder.h"
#include "support/test_support.h"

namespace sdk {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticsSdksTest : public ::testing::Test {
  protected:
    testing_support::TempDir dir_;
    engine::Scene scene_;
};

TEST_F(AnalyticsSdksTest, EachStandInWritesToItsOwnFileInTheDataFolder) {
    scene_.SetDataFolder(engine::DataFolder::Resolve("beads", dir_.path()));
    auto& sdks = scene_.GetSystem<AnalyticsSdks>();

    sdks.progression()->Initialize();
    sdks.appEvents()->ActivateApp();
    sdks.customEvents()->StartPushNotifications();
    sdks.attribution()->GetInstance("");

    EXPECT_EQ(ReadAll(dir_ / "analytics/progression_analytics.jsonl"),
              "{\"call\":\"Initialize\",\"args\":{}}\n");
    EXPECT_EQ(ReadAll(dir_ / "analytics/app_events.jsonl"),
              "{\"call\":\"ActivateApp\",\"args\":{}}\n");
    EXPECT_EQ(ReadAll(dir_ / "analytics/custom_events.jsonl"),
              "{\"call\":\"StartPushNotifications\",\"args\":{}}\n");
    EXPECT_EQ(ReadAll(dir_ / "analytics/install_attribution.jsonl"),
              "{\"call\":\"GetInstance\",\"args\":{\"mode\":\"test\"}}\n");
}

TEST_F(AnalyticsSdksTest, RemoteValuesFromTheDataFolderArriveOnTheMainThreadAfterInitialize) {
    auto folder = engine::DataFolder::Resolve("beads", dir_.path());
    ASSERT_TRUE(folder.WriteFile("analytics/remote_config.json", R"({"adinterval":"45"})"));
    scene_.SetDataFolder(folder);
    scene_.SetSettings(
        engine::Settings::FromJson({{"analytics.remoteConfig.autoadinterval", "90"}}));
    auto sdk = scene_.GetSystem<AnalyticsSdks>().customEvents();
    std::string adInterval, autoAdInterval;
    sdk->RegisterRemoteConfigsUpdated([&] {
        adInterval = sdk->GetRemoteConfigValue("adinterval", "-1");
        autoAdInterval = sdk->GetRemoteConfigValue("autoadinterval", "-1");
    });

    sdk->Initialize();
    EXPECT_EQ(adInterval, "");
    scene_.Frame(1.0 / 60);

    EXPECT_EQ(adInterval, "45");
    EXPECT_EQ(autoAdInterval, "90");
}

TEST_F(AnalyticsSdksTest, WithoutADataFolderTheStandInsStillWork) {
    auto& sdks = scene_.GetSystem<AnalyticsSdks>();

    sdks.customEvents()->Initialize();

    EXPECT_TRUE(sdks.customEvents()->IsInitialized());
}

}  // namespace
}  // namespace sdk
