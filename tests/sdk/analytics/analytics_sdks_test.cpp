#include "sdk/analytics/analytics_sdks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/io/data_folder.h"
#include "engine/log/log.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"
#include "support/test_support.h"

namespace sdk {
namespace {

using testing_support::ReadAll;

// The impression lines of a file, each from its "event" on: an impression arrives on the
// mediation SDK's thread, so its stamp carries the time of the frame last seen there.
std::vector<std::string> ImpressionLines(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty list, just like a file without impressions.
    std::ifstream in(path);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);) {
        // A line counts only if it also starts with the time stamp. The part before "event" is
        // then cut off, because its time is not fixed: {"time":...,"event":"adImpression",...}
        // becomes "event":"adImpression",...
        std::size_t event = line.find(R"("event":"adImpression")");
        if (event != std::string::npos && line.starts_with(R"({"time":")"))
            found.push_back(line.substr(event));
    }
    return found;
}

// The scene is declared after the folder and so destroyed first, while the files its systems write
// to still have a place.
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

    // The clock has not moved, so the line's time and the session id are the same moment and the
    // game time is 0.0. The whole file is compared, so a second line in it would fail the test.
    const std::string stamp =
        R"({"time":"2026-01-01T12:00:00.000Z","gameTime":0.0,"session":"2026-01-01T12:00:00.000Z",)";
    EXPECT_EQ(ReadAll(dir_ / "analytics/progression_analytics.jsonl"),
              stamp + R"("call":"Initialize","args":{}})" + "\n");
    EXPECT_EQ(ReadAll(dir_ / "analytics/app_events.jsonl"),
              stamp + R"("call":"ActivateApp","args":{}})" + "\n");
    EXPECT_EQ(ReadAll(dir_ / "analytics/custom_events.jsonl"),
              stamp + R"("call":"StartPushNotifications","args":{}})" + "\n");
    EXPECT_EQ(ReadAll(dir_ / "analytics/install_attribution.jsonl"),
              stamp + R"("call":"GetInstance","args":{"mode":"test"}})" + "\n");
}

TEST_F(AnalyticsSdksTest, EveryLineCarriesTheWallTimeInMillisecondsTheGameTimeAndTheSession) {
    scene_.SetDataFolder(engine::DataFolder::Resolve("beads", dir_.path()));
    auto& sdks = scene_.GetSystem<AnalyticsSdks>();
    // Moves the clock 1.25 s on in steps of 0.25 s. The line's time becomes 12:00:01.250 and its
    // game time 1.25, while the session id stays at 12:00:00.000.
    scene_.Advance(1.25, 0.25);

    sdks.appEvents()->ActivateApp();

    EXPECT_EQ(ReadAll(dir_ / "analytics/app_events.jsonl"),
              R"({"time":"2026-01-01T12:00:01.250Z","gameTime":1.25,"session":")" +
                  sdks.sessionId() + R"(","call":"ActivateApp","args":{}})" + "\n");
    EXPECT_EQ(sdks.sessionId(), "2026-01-01T12:00:00.000Z") << "the launch's moment";
}

TEST_F(AnalyticsSdksTest, ASessionIdHandedInBeforeTheFirstLineIsStamped) {
    scene_.SetDataFolder(engine::DataFolder::Resolve("beads", dir_.path()));
    auto& sdks = scene_.GetSystem<AnalyticsSdks>();
    // Set before ActivateApp writes, so the file's first line already carries "run-7" instead of
    // the launch time.
    sdks.SetSessionId("run-7");
    sdks.appEvents()->ActivateApp();
    EXPECT_NE(ReadAll(dir_ / "analytics/app_events.jsonl").find(R"("session":"run-7")"),
              std::string::npos);
}

TEST_F(AnalyticsSdksTest, RemoteValuesFromTheDataFolderArriveOnTheMainThreadAfterInitialize) {
    auto folder = engine::DataFolder::Resolve("beads", dir_.path());
    // One value comes from this file and the other from a setting whose key is
    // "analytics.remoteConfig." plus the name. The callback must see both, and "-1" would show
    // that a value was not found.
    ASSERT_TRUE(folder.WriteFile("analytics/remote_config.json", R"({"adinterval":"45"})"));
    scene_.SetDataFolder(folder);
    scene_.SetSettings(
        engine::Settings::FromJson({{"analytics.remoteConfig.autoadinterval", "90"}}));
    auto sdk = scene_.GetSystem<AnalyticsSdks>().customEvents();
    std::string adInterval, autoAdInterval;
    // Captures the locals by reference, so they have to live until the frame below has delivered
    // the values.
    sdk->RegisterRemoteConfigsUpdated([&] {
        adInterval = sdk->GetRemoteConfigValue("adinterval", "-1");
        autoAdInterval = sdk->GetRemoteConfigValue("autoadinterval", "-1");
    });

    sdk->Initialize();
    // Still empty right after Initialize: the callback does not run inside that call but in the
    // next frame.
    EXPECT_EQ(adInterval, "");
    scene_.Frame(1.0 / 60);

    EXPECT_EQ(adInterval, "45");
    EXPECT_EQ(autoAdInterval, "90");
}

TEST_F(AnalyticsSdksTest, AChangedRemoteValueIsKeptInTheFileAndDeliveredAgainByBothStandIns) {
    auto folder = engine::DataFolder::Resolve("beads", dir_.path());
    ASSERT_TRUE(folder.WriteFile("analytics/remote_config.json", R"({"adinterval":"45"})"));
    scene_.SetDataFolder(folder);
    auto& sdks = scene_.GetSystem<AnalyticsSdks>();
    auto customEvents = sdks.customEvents();
    auto progression = sdks.progression();
    std::vector<std::string> seen;
    customEvents->RegisterRemoteConfigsUpdated(
        [&] { seen.push_back("custom " + customEvents->GetRemoteConfigValue("adinterval", "-1")); });
    progression->SubscribeRemoteConfigsUpdated([&] {
        seen.push_back("progression " + progression->GetRemoteConfigValueAsText("adinterval", "-1"));
    });
    // Not initialized yet: the change waits for the first delivery.
    sdks.ChangeRemoteConfig("autoadinterval", "90");
    scene_.Frame(1.0 / 60);
    EXPECT_TRUE(seen.empty());
    customEvents->Initialize();
    progression->Initialize();
    scene_.Frame(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"custom 45", "progression 45"}));

    sdks.ChangeRemoteConfig("adinterval", "60");
    sdks.ChangeRemoteConfig("autoadinterval", std::nullopt);
    scene_.Frame(1.0 / 60);

    EXPECT_EQ(seen, (std::vector<std::string>{"custom 45", "progression 45", "custom 60",
                                              "progression 60", "custom 60", "progression 60"}));
    EXPECT_EQ(sdks.RemoteConfigValue("autoadinterval"), std::nullopt);
    // The removed key is gone from the file as well, not stored as an empty value.
    EXPECT_EQ(ReadAll(dir_ / "analytics/remote_config.json"), R"({"adinterval":"60"})");
}

TEST_F(AnalyticsSdksTest, AStandInReplacedByAnotherSdkIsNotToldOfRemoteChanges) {
    auto& sdks = scene_.GetSystem<AnalyticsSdks>();
    auto standIn = sdks.customEvents();
    int updates = 0;
    standIn->RegisterRemoteConfigsUpdated([&] { ++updates; });
    standIn->Initialize();
    scene_.Frame(1.0 / 60);
    // Shows that the callback works before the replacement; otherwise an unchanged count at the
    // end would prove nothing.
    ASSERT_EQ(updates, 1);
    sdks.Use(std::shared_ptr<ICustomEventAnalytics>(nullptr));

    sdks.ChangeRemoteConfig("adinterval", "60");
    scene_.Frame(1.0 / 60);

    EXPECT_EQ(updates, 1);
}

TEST_F(AnalyticsSdksTest, AnUnusableRemoteConfigFileIsReportedOnceForAllTheStandIns) {
    auto folder = engine::DataFolder::Resolve("beads", dir_.path());
    ASSERT_TRUE(folder.WriteFile("analytics/remote_config.json",
                                 R"({"k":)" + std::string(100000, '[') + std::string(100000, ']') +
                                     "}"));
    scene_.SetDataFolder(folder);
    auto log = engine::LogCapture::Install();
    auto& sdks = scene_.GetSystem<AnalyticsSdks>();

    EXPECT_EQ(sdks.progression()->GetRemoteConfigValueAsText("adinterval", "-1"), "-1");
    EXPECT_EQ(sdks.customEvents()->GetRemoteConfigValue("adinterval", "-1"), "-1");

    EXPECT_EQ(log->Texts(engine::LogLevel::Error).size(), 1u);
    log->Uninstall();
}

TEST_F(AnalyticsSdksTest, WithoutADataFolderTheStandInsStillWork) {
    auto& sdks = scene_.GetSystem<AnalyticsSdks>();

    // No data folder was set in this test, so the call has no file to go to, yet Initialize must
    // still take effect.
    sdks.customEvents()->Initialize();

    EXPECT_TRUE(sdks.customEvents()->IsInitialized());
}

TEST_F(AnalyticsSdksTest, PaidImpressionsReachOnlyTheSubscribedStandInsOnceAndWithoutKeys) {
    // Twelve times seven letters plus two make the 86 characters, the same length as the key in
    // the mediation tests.
    std::string sdkKey;  // 86 characters, plainly not a real key
    for (int i = 0; i < 12; ++i) sdkKey += "TESTKEY";
    sdkKey += "XX";
    const std::string apiKey = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
    const std::string banner = "3123456789abcdef";
    auto log = engine::LogCapture::Install();
    scene_.SetDataFolder(engine::DataFolder::Resolve("beads", dir_.path()));
    auto& sdks = scene_.GetSystem<AnalyticsSdks>();
    auto ads = std::make_shared<LocalAdsMediation>();
    scene_.GetSystem<LocalAdsMediationDriver>().Drive(ads);
    // The calls from here to customEvents()->Initialize() put at least one line into each of the
    // four files, so the search for keys at the end has text to look through.
    sdks.progression()->Initialize();
    IAttributionInstance& attribution = sdks.attribution()->GetInstance(apiKey);
    attribution.Connect();
    sdks.appEvents()->ActivateApp();
    sdks.customEvents()->Initialize();
    ads->SetSdkKey(sdkKey);
    ads->InitializeSdk();
    scene_.Advance(1.0, 0.25);
    ads->CreateBanner(banner, AdViewPosition::BottomCenter);
    // The banner's load takes 2 s, so after 2.5 s it is loaded and ShowBanner pays its first
    // impression at once.
    scene_.Advance(2.5, 0.25);

    ads->ShowBanner(banner);  // paid before anyone subscribed
    ads->Flush();
    // Subscribing twice must not write an impression twice; the expected list holds a single line
    // for each subscriber.
    for (int twice = 0; twice < 2; ++twice) {
        sdks.progression()->SubscribeAdImpressions();
        attribution.SubscribeAdImpressions();
    }
    // One second more than the interval, so that one refresh falls inside it. The impression paid
    // by ShowBanner came before the subscriptions and must not turn up in the files.
    scene_.Advance(LocalAdsMediationOptions{}.viewRefreshInterval + 1, 0.25);  // paid again
    // The impression is handled on the mediation's delivery thread, so reading the files without
    // this wait could miss it.
    ads->Flush();

    const std::vector<std::string> once{
        R"("event":"adImpression","args":{"format":"Banner","adUnitId":"3123456789abcdef","networkName":"Local network","placement":"","revenue":0.0004}})"};
    EXPECT_EQ(ImpressionLines(dir_ / "analytics/progression_analytics.jsonl"), once);
    EXPECT_EQ(ImpressionLines(dir_ / "analytics/install_attribution.jsonl"), once);
    EXPECT_TRUE(ImpressionLines(dir_ / "analytics/app_events.jsonl").empty());
    EXPECT_TRUE(ImpressionLines(dir_ / "analytics/custom_events.jsonl").empty());
    for (const char* file :
         {"progression_analytics", "install_attribution", "app_events", "custom_events"}) {
        std::string text = ReadAll(dir_ / (std::string("analytics/") + file + ".jsonl"));
        // Without this check a missing or empty file would pass both key searches below.
        EXPECT_FALSE(text.empty()) << file;
        EXPECT_EQ(text.find(sdkKey), std::string::npos) << file;
        EXPECT_EQ(text.find(apiKey), std::string::npos) << file;
    }
    log->Uninstall();
}

}  // namespace
}  // namespace sdk
