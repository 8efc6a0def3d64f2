/*
 * Checks where a remote config value comes from when a JSON file and the engine settings may both
 * hold it. A source is built from an optional file text and a settings object, and Find looks in
 * the file's values first, then under "analytics.remoteConfig." plus the key, and gives nullopt
 * when neither has it. A file that cannot be used is logged and leaves the settings to answer. The
 * last tests load through a data folder and change values with Set and Unset.
 */
#include "sdk/analytics/remote_config_source.h"

#include <gtest/gtest.h>

#include "engine/io/data_folder.h"
#include "engine/log/log.h"
#include "support/test_support.h"

namespace sdk {
namespace {

engine::Settings ConfigWith(engine::Json values) {
    return engine::Settings::FromJson(values);
}

TEST(RemoteConfigSourceTest, FileValuesComeFirstThenTheConfig) {
    RemoteConfigSource source(R"({"adinterval":"45","autoadinterval":90,"audioads":"0"})",
                              ConfigWith({{"analytics.remoteConfig.adinterval", "30"},
                                          {"analytics.remoteConfig.a_adinterval", "120"}}));

    // Both places hold this key, and the file's 45 wins over the config's 30.
    EXPECT_EQ(source.Find("adinterval"), "45");
    // The file holds the bare number 90 here, and Find still returns text.
    EXPECT_EQ(source.Find("autoadinterval"), "90");
    EXPECT_EQ(source.Find("audioads"), "0");
    EXPECT_EQ(source.Find("a_adinterval"), "120");
    EXPECT_EQ(source.Find("missing"), std::nullopt);
}

TEST(RemoteConfigSourceTest, ConfigValuesFollowTheirEnvironmentOverride) {
    engine::Settings settings =
        engine::Settings::FromJson({{"analytics.remoteConfig.audioads", "1"}},
                                   [](const std::string& name) -> std::optional<std::string> {
                                       // The lookup asks for the setting's dotted path in
                                       // capitals, with underscores for dots and BEADS_ in front.
                                       // Its "0" must beat the "1" in the JSON.
                                       if (name == "BEADS_ANALYTICS_REMOTECONFIG_AUDIOADS")
                                           return "0";
                                       return std::nullopt;
                                   });
    RemoteConfigSource source(std::nullopt, settings);

    EXPECT_EQ(source.Find("audioads"), "0");
}

TEST(RemoteConfigSourceTest, FileThatIsNotAnObjectIsIgnoredWithAWarning) {
    auto log = engine::LogCapture::Install();
    // An array is valid JSON, so this takes the warning path, not the error path of an unparsable
    // file.
    RemoteConfigSource source(R"(["adinterval", "45"])",
                              ConfigWith({{"analytics.remoteConfig.adinterval", "30"}}));

    EXPECT_EQ(source.Find("adinterval"), "30");
    EXPECT_TRUE(log->Contains(
        "Remote config file analytics/remote_config.json is not a JSON object; ignored"));
    log->Uninstall();
}

TEST(RemoteConfigSourceTest, UnreadableFileIsIgnoredWithAnErrorLine) {
    // Nested 100,000 levels deep the file used to crash every launch.
    const std::string deep =
        R"({"k":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"adinterval":"5"})";
    // A number too large for a double, a text cut short, and the deep nesting. The last has a
    // readable "adinterval" of 5 after the nested part, so getting 30 shows that nothing of a
    // broken file is kept.
    for (const std::string& file :
         {std::string(R"({"adinterval":1e400})"), std::string(R"({"adinterval":)"), deep}) {
        // The deep text is over 200,000 characters long, so failure messages quote just its start.
        const std::string text = file.substr(0, 40);
        auto log = engine::LogCapture::Install();
        RemoteConfigSource source(file, ConfigWith({{"analytics.remoteConfig.adinterval", "30"}}));

        EXPECT_EQ(source.Find("adinterval"), "30") << text;
        std::vector<std::string> errors = log->Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        // rfind from position 0 returns 0 only when the line begins with this text; the reason
        // after the bracket is left open.
        EXPECT_EQ(errors[0].rfind("Remote config file analytics/remote_config.json is unreadable (",
                                  0),
                  0u)
            << errors[0];
        log->Uninstall();
    }
}

TEST(RemoteConfigSourceTest, LoadsTheFileFromTheDataFolder) {
    testing_support::TempDir dir;
    auto folder = engine::DataFolder::Resolve("beads", dir.path());
    ASSERT_TRUE(folder.WriteFile(RemoteConfigSource::fileName, R"({"adinterval":"45"})"));

    EXPECT_EQ(RemoteConfigSource::Load(&folder, engine::Settings()).Find("adinterval"), "45");
    // Without a folder there are no file values, and the empty settings add none.
    EXPECT_EQ(RemoteConfigSource::Load(nullptr, engine::Settings()).Find("adinterval"),
              std::nullopt);
}

TEST(RemoteConfigSourceTest, CopiesShareTheValuesTheRemoteSideChanges) {
    RemoteConfigSource source(R"({"adinterval":"45"})",
                              ConfigWith({{"analytics.remoteConfig.audioads", "1"}}));
    // Copied before the changes, so the copy can see them only through shared state.
    RemoteConfigSource copy = source;

    source.Set("adinterval", "60");
    source.Set("audioads", "0");
    EXPECT_EQ(copy.Find("adinterval"), "60");
    EXPECT_EQ(copy.Find("audioads"), "0");

    copy.Unset("audioads");
    EXPECT_EQ(source.Find("audioads"), "1") << "the config's value shows again";
    // The text holds what was loaded or set and not unset since; the config's audioads is not
    // written into it.
    EXPECT_EQ(source.FileText(), R"({"adinterval":"60"})");
}

}  // namespace
}  // namespace sdk
