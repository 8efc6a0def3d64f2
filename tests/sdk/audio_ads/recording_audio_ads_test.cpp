// The recorder over the local audio-ad stand-in: a session's calls and events as lines, in
// order, the app key never among them; and the stand-in's spots as the runner steers them.

#include "sdk/audio_ads/recording_audio_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/audio_ads/local_audio_ads.h"

namespace sdk {
namespace {

const std::string kKey = "3f6c2a1e-8b4d-4e7a-9c15-0d2e6b7a9f43";

class RecordingAudioAdsTest : public ::testing::Test {
protected:
    std::vector<std::string> lines;
    std::shared_ptr<LocalAudioAds> standIn = std::make_shared<LocalAudioAds>();
    RecordingAudioAds recorded{standIn,
                               [this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(RecordingAudioAdsTest, RecordsASessionsCallsAndEventsInOrderWithoutTheKey) {
    std::shared_ptr<IAudioLogoAd> unit;
    std::vector<std::string> heard;
    // Registered before Initialize so that it hears the start. It runs inside the first Tick,
    // which is why its calls are expected right after the initializationFinished line.
    recorded.AddInitializationFinished([&] {
        (void)recorded.GetRegulationType();
        unit = recorded.CreateAudioLogoAd();
        unit->SetLogo({AudioLogoPosition::TopLeft, 0, 20, 70});
        // These handlers stand for the game's side: the recorder must write its own event line and
        // still pass the event on to them.
        unit->listener().onShow = [&] { heard.push_back("show"); };
        unit->listener().onClose = [&] { heard.push_back("close"); };
    });
    recorded.Initialize(kKey, "");
    recorded.SetLogLevel(AudioAdsLogLevel::Info);
    // Tick takes the time reached, not a step: the start comes at 1, the spot is there at 3 after
    // its 2 s load, and at 9 it has played for 6 s.
    standIn->Tick(1);  // started
    standIn->Tick(3);  // a spot loaded, 2 s on
    // This check is itself a recorded call, so it adds the IsAdAvailable line to the expected
    // list.
    ASSERT_TRUE(unit && unit->IsAdAvailable());
    unit->Show();
    standIn->Tick(9);  // played for its 6 s
    recorded.OnApplicationPause(true);

    const std::vector<std::string> expected{
        R"({"call":"AddInitializationFinished","args":{}})",
        R"({"call":"Initialize","args":{"appKeyForm":true,"storeId":""}})",
        R"({"call":"SetLogLevel","args":{"level":"Info"}})",
        R"({"event":"initializationFinished","args":{}})",
        R"({"call":"GetRegulationType","args":{"result":"None"}})",
        R"({"call":"CreateAudioLogoAd","args":{}})",
        R"({"call":"SetLogo","args":{"position":"TopLeft","xOffset":0,"yOffset":20,"size":70}})",
        R"({"event":"availabilityChanged","args":{"available":true}})",
        R"({"call":"IsAdAvailable","args":{"result":true}})",
        R"({"call":"Show","args":{}})",
        R"({"event":"availabilityChanged","args":{"available":false}})",
        R"({"event":"show","args":{}})",
        R"({"event":"close","args":{}})",
        R"({"call":"OnApplicationPause","args":{"paused":true}})",
    };
    // Comparing whole vectors also catches extra or swapped lines, such as availability turning
    // false after the show event instead of before it.
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "close"}));
    // The Initialize line carries only whether the key has the right form.
    for (const std::string& line : lines) EXPECT_EQ(line.find(kKey), std::string::npos);
}

TEST(RecordingAudioAdsKeyTest, TellsTheServicesKeyFormApart) {
    EXPECT_TRUE(RecordingAudioAds::IsAppKeyForm(kKey));
    // In turn: capital hex digits, no dashes, a last group one digit short, and a "g" that is not
    // a hex digit.
    for (const char* bad : {"3F6C2A1E-8B4D-4E7A-9C15-0D2E6B7A9F43", "3f6c2a1e8b4d4e7a9c150d2e6b7a9f43",
                            "3f6c2a1e-8b4d-4e7a-9c15-0d2e6b7a9f4", "3f6c2a1e-8b4d-4e7a-9c15-0d2e6b7a9g43"})
        EXPECT_FALSE(RecordingAudioAds::IsAppKeyForm(bad)) << bad;
}

TEST(LocalAudioAdsTest, AnUnfilledStandInHasNoSpotUntilFilledAgain) {
    LocalAudioAds standIn;
    standIn.Initialize(kKey, "");
    standIn.Tick(1);
    ASSERT_TRUE(standIn.initialized());
    auto unit = standIn.CreateAudioLogoAd();
    // Turned off before any more time passes, so the 9 s up to the next tick, ample for a 2 s
    // load, must bring nothing.
    standIn.SetFill(false);
    standIn.Tick(10);
    EXPECT_FALSE(unit->IsAdAvailable());
    unit->Show();
    EXPECT_FALSE(standIn.spot()) << "nothing to play";
    standIn.SetFill(true);
    // Loading counts from the refill at 10: at 11 only 1 s has passed, at 12 the full 2 s.
    standIn.Tick(11);
    EXPECT_FALSE(unit->IsAdAvailable()) << "a spot takes its 2 s to load";
    standIn.Tick(12);
    EXPECT_TRUE(unit->IsAdAvailable());
}

TEST(LocalAudioAdsTest, AStandInToldNotToStartNeverReportsItselfStarted) {
    LocalAudioAdsOptions options;
    options.starts = false;
    LocalAudioAds standIn(options);
    int started = 0;
    standIn.AddInitializationFinished([&] { ++started; });
    standIn.Initialize(kKey, "");
    standIn.Tick(600);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(standIn.initialized());
}

}  // namespace
}  // namespace sdk
