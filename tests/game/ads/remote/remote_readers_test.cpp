/*
 * Runs the three remote configuration readers through tables of remote values and compares what
 * the ad components hold afterwards. A case builds a scene with one reader, presets the components
 * where the old values matter, runs two quarter-second frames so the values arrive, then reads the
 * result. Two of the readers share a number rule, while the A/B manager follows a text rule that
 * leaves more settings alone when keys are missing. The last test calls the number parser
 * directly, without a scene.
 */
#include <gtest/gtest.h>

#include "game/ads/remote/remote_ad_settings.h"
#include "remote_readers_test.h"
#include "tests/game/ads/ads_test_support.h"

namespace game::testing_remote {
namespace {

using engine::Json;
constexpr Reader kBB = Reader::ByteBrew, kGA = Reader::GameAnalytics, kAB = Reader::AbManager;

// One run of one reader: the remote texts it is given, the two switches as they stand before the
// values arrive, and everything the components should hold afterwards.
struct ReaderCase {
    const char* what;
    Reader reader;
    Json remote;
    bool countdownBefore, audioBefore;
    AdValues expected;
};

std::string Describe(const ReaderCase& c) {
    // The remote values go into the trace because several cases share both a reader and a label,
    // such as the two "audio interval" cases of the A/B manager.
    return std::string(NameOf(c.reader)) + ": " + c.what + " " + c.remote.dump();
}

// Defaults: adsShownInterval 30, inAdsInterval 100, audio interval 60.
AdValues With(int adInterval, bool countdown, int countdownInterval, bool audio,
              int audioInterval = 60) {
    // The values are matched to the fields of AdValues by position, so the order here must follow
    // that struct; two swapped intervals would still compile.
    return {adInterval, countdown, countdownInterval, audio, audioInterval};
}

TEST_F(RemoteReaderTest, EachReaderWritesTheRemoteValuesByItsRule) {
    const Json none = Json::object();
    // The switches often start opposite to what a rule would write, which tells a written value
    // from an untouched one. With no remote values, countdown on and audio off become off and on
    // by the number rule, but stay as they are under the text rule. An explicit "-1" for the ad
    // interval leaves 30 in place, just as a missing key does.
    const std::vector<ReaderCase> cases = {
        // No remote values: the number rule switches the countdown off and audio ads on.
        {"no values", kBB, none, true, false, With(30, false, 100, true)},
        {"no values", kGA, none, true, false, With(30, false, 100, true)},
        {"no values", kAB, none, true, false, With(30, true, 100, false)},
        {"countdown on", kBB, {{"autoadinterval", "90"}}, false, false, With(30, true, 90, true)},
        {"countdown on", kGA, {{"autoadinterval", "90"}}, false, false, With(30, true, 90, true)},
        {"countdown on", kAB, {{"autoadinterval", "90"}}, false, false, With(30, true, 90, false)},
        {"ad interval", kBB, {{"adinterval", "45"}}, false, true, With(45, false, 100, true)},
        {"ad interval", kGA, {{"adinterval", "45"}}, false, true, With(45, false, 100, true)},
        {"ad interval", kAB, {{"adinterval", "45"}}, false, true, With(45, false, 100, true)},
        {"audio off", kBB, {{"audioads", "0"}}, false, true, With(30, false, 100, false)},
        {"audio off", kGA, {{"audioads", "0"}}, false, true, With(30, false, 100, false)},
        {"audio off", kAB, {{"audioads", "0"}}, false, true, With(30, false, 100, false)},
        // Any text but "0" is on by the number rule; only 1 is on by the text rule.
        {"audio 2", kBB, {{"audioads", "2"}}, false, true, With(30, false, 100, true)},
        {"audio 2", kGA, {{"audioads", "2"}}, false, true, With(30, false, 100, true)},
        {"audio 2", kAB, {{"audioads", "2"}}, false, true, With(30, false, 100, false)},
        {"audio on", kAB, {{"audioads", "1"}}, false, false, With(30, false, 100, true)},
        {"audio interval", kBB, {{"a_adinterval", "120"}}, false, false,
         With(30, false, 100, true, 120)},
        {"audio interval", kGA, {{"a_adinterval", "120"}}, false, false,
         With(30, false, 100, true, 120)},
        // The text rule leaves the audio interval alone without an audio switch.
        {"audio interval", kAB, {{"a_adinterval", "120"}}, false, false,
         With(30, false, 100, false, 60)},
        {"audio interval", kAB, {{"a_adinterval", "120"}, {"audioads", "1"}}, false, false,
         With(30, false, 100, true, 120)},
        {"explicit -1", kBB, {{"adinterval", "-1"}}, false, false, With(30, false, 100, true)},
        {"explicit -1", kAB, {{"adinterval", "-1"}}, false, false, With(30, false, 100, false)},
        // Numbers take a sign and blanks around them.
        {"number forms", kBB, {{"adinterval", " +45 "}, {"autoadinterval", "\t90\n"}}, false,
         false, With(45, true, 90, true)},
        {"number forms", kAB, {{"adinterval", " +45 "}, {"autoadinterval", "\t90\n"}}, false,
         false, With(45, true, 90, false)},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        RemoteReaderScene run(c.reader, c.remote);
        // Has to come between construction and the first frame: the components exist by then, and
        // the remote values have not been delivered yet.
        run.Preset(c.countdownBefore, c.audioBefore);
        run.Run(0.5);
        EXPECT_EQ(run.Values(), c.expected);
    }
}

TEST_F(RemoteReaderTest, EveryUpdateWritesItsLogLines) {
    const Json remote = {{"adinterval", "45"}, {"audioads", "1"}, {"a_adinterval", "120"}};
    for (Reader reader : {kBB, kGA}) {
        SCOPED_TRACE(NameOf(reader));
        // Cleared for each reader, so lines written by the previous one cannot satisfy the checks.
        log->Clear();
        RemoteReaderScene run(reader, remote);
        run.Run(0.5);
        EXPECT_TRUE(log->Contains("Remote Config Updated"));
        EXPECT_TRUE(log->Contains("Remote Ad interval:45"));
        EXPECT_TRUE(log->Contains("Remote Audio Ad interval:120"));
    }
    // The A/B manager words its interval line differently and does not write the general update
    // line, so it is checked apart from the other two.
    log->Clear();
    RemoteReaderScene run(kAB, remote);
    run.Run(0.5);
    EXPECT_TRUE(log->Contains("Ad Interval: 45"));
    EXPECT_TRUE(log->Contains("Remote Audio Ad interval:120"));
    EXPECT_FALSE(log->Contains("Remote Config Updated"));
}

TEST_F(RemoteReaderTest, ARemoteAdIntervalPacesInterstitialsAtOnce) {
    struct Case {
        Json remote;
        bool shown;
    };
    // 40 s after the last full-screen ad: past the default 30 s, short of a remote 45 s.
    for (const Case& c : {Case{Json::object(), true}, Case{{{"adinterval", "45"}}, false}}) {
        for (Reader reader : {kBB, kGA, kAB}) {
            SCOPED_TRACE(std::string(NameOf(reader)) + " " + c.remote.dump());
            RemoteReaderScene run(reader, c.remote);
            // The remote interval must be in place before the ad is requested, so the frames run
            // first.
            run.Run(0.5);
            auto library = std::make_unique<testing_ads::FakeAdLibrary>(run.scene.clock());
            // Kept as a reference because ownership of the library moves to the ad manager on the
            // next line.
            testing_ads::FakeAdLibrary& fake = *library;
            run.ads->adLibrary = std::move(library);
            run.ads->OnInitialized();
            run.ads->lastAdShownTime = run.scene.clock().WallNow() - std::chrono::seconds(40);
            testing_ads::Completions completions;

            // No frame runs after this call, so the checks below see only what the ad manager
            // decides on the spot.
            run.ads->ShowAd(Enums::AdType::interstatial, completions.Callback(), false);

            EXPECT_EQ(fake.shows, c.shown ? std::vector<std::string>{"interstitial"}
                                          : std::vector<std::string>{});
            // A shown ad has not been closed here, so its completion is still pending; a refused
            // one has already answered false, exactly once.
            EXPECT_EQ(completions.results,
                      c.shown ? std::vector<bool>{} : std::vector<bool>{false});
        }
    }
}

TEST_F(RemoteReaderTest, AValueThatIsNoWholeNumberEndsTheUpdateAtItsKey) {
    struct Case {
        Reader reader;
        Json remote;
        AdValues expected;
        const char* error;
    };
    // Before: countdown off, audio on.
    const Json badCountdown = {{"adinterval", "45"},
                               {"autoadinterval", "9O"},
                               {"audioads", "0"},
                               {"a_adinterval", "120"}};
    // The bad value is the last key read, so all the earlier ones take effect: interval 45,
    // countdown on at 90 and audio off, with the audio interval left at 60. The A/B manager reads
    // that key here because an audio switch is present, even though it says "0".
    const Json badAudioInterval = {{"adinterval", "45"},
                                   {"autoadinterval", "90"},
                                   {"audioads", "0"},
                                   {"a_adinterval", "12.5"}};
    // One more than the largest 32-bit signed number. The failure comes at the first key, so
    // "audioads" is not applied and audio stays on.
    const Json tooLarge = {{"adinterval", "2147483648"}, {"audioads", "0"}};
    const std::vector<Case> cases = {
        {kBB, badCountdown, With(45, false, 100, true), R"("9O" of "autoadinterval")"},
        {kGA, badCountdown, With(45, false, 100, true), R"("9O" of "autoadinterval")"},
        {kAB, badCountdown, With(45, false, 100, true), R"("9O" of "autoadinterval")"},
        {kBB, badAudioInterval, With(45, true, 90, false), R"("12.5" of "a_adinterval")"},
        {kAB, badAudioInterval, With(45, true, 90, false), R"("12.5" of "a_adinterval")"},
        {kGA, tooLarge, With(30, false, 100, true), R"("2147483648" of "adinterval")"},
        {kAB, tooLarge, With(30, false, 100, true), R"("2147483648" of "adinterval")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.reader)) + " " + c.remote.dump());
        log->Clear();
        RemoteReaderScene run(c.reader, c.remote);
        // Audio starts on, so a skipped "audioads" of "0" shows up as audio still being on.
        run.Preset(false, true);
        run.Run(0.5);
        EXPECT_EQ(run.Values(), c.expected);
        EXPECT_TRUE(log->Contains(std::string("Remote config value ") + c.error +
                                  " is not a whole number; the rest of this update is skipped"));
    }
}

TEST(RemoteAdSettingsTest, NumbersAre32BitSignedDecimalsWithBlanksAround) {
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    // An empty {} stands for no number. The lowest value is written as a subtraction because
    // 2147483648 does not fit an int literal. Leading zeros do not mean octal, and blanks are
    // accepted only at the ends, so "- 5" and "4 5" both fail.
    const std::vector<Case> cases = {
        {"45", 45},           {"-1", -1},          {"+45", 45},
        {" 45 ", 45},         {"\t7\r\n", 7},      {"007", 7},
        {"2147483647", 2147483647},                {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},   {"-2147483649", {}}, {"4.5", {}},
        {"", {}},             {"   ", {}},         {"+", {}},
        {"-", {}},            {"+-5", {}},         {"--5", {}},
        {"0x10", {}},         {"1e3", {}},         {"4 5", {}},
        {"45s", {}},          {"- 5", {}},         {"true", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        // Comparing optionals keeps a rejected text distinct from a parsed 0.
        EXPECT_EQ(RemoteAdSettings::ParseNumber(c.text), c.number);
    }
}

}  // namespace
}  // namespace game::testing_remote
