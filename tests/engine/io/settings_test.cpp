/*
 * Checks what settings do with values and files they cannot use. Numbers come from JSON or from an
 * environment variable that overrides it, and GetInt is asked with a fallback that differs from
 * the stored value. Each case installs a log capture before it makes the settings, so the error
 * lines counted belong to that case alone.
 */
#include "engine/io/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/log.h"
#include "support/test_support.h"

namespace engine {
namespace {

EnvironmentLookup OneVariable(std::string name, std::string value) {
    // The name and value are captured by copy, since the lookup is used after this function has
    // returned.
    return [name, value](const std::string& asked) -> std::optional<std::string> {
        if (asked == name) return value;
        return std::nullopt;
    };
}

TEST(SettingsTest, IntegersOutsideTheIntRangeAreAnErrorAndGiveTheFallback) {
    struct Case {
        const char* json;
        int expected;
        bool error;
    };
    // 2147483647 is the largest int and passes; one more gives the fallback 5 and an error. A
    // fraction is cut toward zero, so -3.7 gives -3. A text also gives 5, but without an error
    // line.
    for (const Case& c : {Case{"12", 12, false},
                          {"-3.7", -3, false},
                          {"2147483647", 2147483647, false},
                          {"2147483648", 5, true},
                          {"-2147483649", 5, true},
                          {"1e10", 5, true},
                          {"-1e300", 5, true},
                          {"18446744073709551615", 5, true},
                          {"\"text\"", 5, false}}) {
        auto log = LogCapture::Install();
        Settings settings = Settings::FromJson(nlohmann::ordered_json::parse(std::string("{\"a.b\":") + c.json + "}"));
        EXPECT_EQ(settings.GetInt("a.b", 5), c.expected) << c.json;
        EXPECT_EQ(log->Texts(LogLevel::Error).size(), c.error ? 1u : 0u) << c.json;
        log->Uninstall();
    }
}

TEST(SettingsTest, OverrideOutsideTheIntRangeIsAnErrorThatNamesOnlyTheKey) {
    auto log = LogCapture::Install();
    Settings settings = Settings::FromJson({{"ads.interval", 30}},
                                           OneVariable("BEADS_ADS_INTERVAL", "99999999999"));
    // The result is the caller's 7 and not the stored 30: a bad override does not fall back to the
    // value it covers.
    EXPECT_EQ(settings.GetInt("ads.interval", 7), 7);
    EXPECT_EQ(log->Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Setting ads.interval is outside the int range; using its default"}));
    log->Uninstall();
}

TEST(SettingsTest, UnreadableFileIsIgnoredWithOneErrorLine) {
    struct Case {
        const char* label;
        std::string text;
    };
    for (const Case& c : {
             Case{"a number no double holds", R"({"ads.interval": 1e400, "other": 3})"},
             {"nested 100,000 levels deep",
              R"({"other": 3, "k": )" + std::string(100000, '[') + std::string(100000, ']') + "}"},
         }) {
        testing_support::TempDir dir;
        std::ofstream(dir / "game.json") << c.text;
        auto log = LogCapture::Install();
        Settings settings = Settings::FromFile((dir / "game.json").string(), NoEnvironment());
        // The entry "other" is fine in both texts, so its absence shows that the whole file is
        // dropped, not just the bad part.
        EXPECT_FALSE(settings.Has("other")) << c.label;
        EXPECT_EQ(log->Texts(LogLevel::Error).size(), 1u) << c.label;
        log->Uninstall();
    }
}

}  // namespace
}  // namespace engine
