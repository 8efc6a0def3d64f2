// The audio ad's logo painted into a software renderer (no window) while a spot of the local
// stand-in plays: where it stands, the press it takes, and the jingle played once a spot.

#include "app/desktop/audio_ad_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/present/audio_recorder.h"
#include "engine/scene/scene.h"
#include "game/shared/sound_clips.h"
#include "sdk/audio_ads/local_audio_ads.h"
#include "sdk/audio_ads/local_audio_ads_driver.h"
#include "software_screen.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const engine::Color kBackground{0.96f, 0.93f, 0.88f, 1};

class AudioAdPainterTest : public testing::Test {
protected:
    void SetUp() override {
        scene.GetSystem<sdk::LocalAudioAdsDriver>().Drive(standIn);
        scene.Load();
        standIn->Initialize("3f6c2a1e-8b4d-4e7a-9c15-0d2e6b7a9f43", "");
        Run(1.5);
        unit = standIn->CreateAudioLogoAd();
        unit->SetLogo({sdk::AudioLogoPosition::TopLeft, 0, 20, 70});
        unit->listener().onClick = [this] { ++clicks; };
        // Gives the unit time to load. The assertion after it stops a test early if no ad is
        // ready, since showing one would then prove nothing.
        Run(2.5);
        ASSERT_TRUE(unit->IsAdAvailable());
        screen.emplace(kWidth, kHeight);
        ASSERT_NE(screen->renderer(), nullptr);
    }
    void Run(double seconds) { scene.Advance(seconds); }
    void Paint() {
        // Clearing first removes a logo left by an earlier paint, so the "no logo" checks see the
        // present state.
        screen->canvas().Clear(kBackground);
        painter.Paint(scene, screen->canvas(), kHeight);
        // SDL may hold drawing commands back until the frame is presented, so this comes before
        // pixels are read.
        SDL_RenderPresent(screen->renderer());
    }
    bool Marked(int x, int y) const {
        // Adds up the three channel differences from the background, which is 244, 237, 224 in
        // bytes. A pixel off by one in each channel gives 3 and counts as background; a black one
        // gives 705.
        const testing_support::Rgb p = screen->At(x, y);
        return std::abs(p.r - int(kBackground.r * 255)) + std::abs(p.g - int(kBackground.g * 255)) +
                   std::abs(p.b - int(kBackground.b * 255)) >
               30;
    }

    engine::Scene scene;
    std::shared_ptr<sdk::LocalAudioAds> standIn = std::make_shared<sdk::LocalAudioAds>();
    std::shared_ptr<sdk::IAudioLogoAd> unit;
    int clicks = 0;
    std::optional<testing_support::SoftwareScreen> screen;
    app::AudioAdPainter painter;
};

TEST_F(AudioAdPainterTest, TheLogoStandsAtItsPlaceOnlyWhileASpotPlays) {
    // 20 points down and 70 large: in a 960-pixel window a point is a pixel. The badge is
    // dark between its ring and its sound bars.
    const int centreX = 35, badgeY = 20 + 14;
    Paint();
    EXPECT_FALSE(Marked(centreX, badgeY)) << "no spot, no logo";
    unit->Show();
    Run(0.5);
    Paint();
    EXPECT_TRUE(Marked(centreX, badgeY));
    EXPECT_TRUE(Marked(centreX, 22)) << "its ring near the top edge";
    EXPECT_FALSE(Marked(centreX, 14)) << "nothing above its place";
    EXPECT_FALSE(Marked(90, badgeY)) << "nothing right of its size";
    // By now 6.5 seconds have passed since the ad was shown.
    Run(6);
    Paint();
    EXPECT_FALSE(Marked(centreX, badgeY)) << "the spot has played out";
}

TEST_F(AudioAdPainterTest, APressOnTheLogoIsAClickAndAPressBesideItIsTheGames) {
    EXPECT_FALSE(app::AudioAdPainter::TakePress(scene, {35, 55}, kHeight)) << "no spot";
    unit->Show();
    Run(0.5);
    // The logo spans 20 to 90 down, so 100 lies below it and the press is left to the game. The
    // press at 55 hits its middle: 20 plus half of 70.
    EXPECT_FALSE(app::AudioAdPainter::TakePress(scene, {35, 100}, kHeight));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(app::AudioAdPainter::TakePress(scene, {35, 55}, kHeight));
    EXPECT_EQ(clicks, 1);
}

TEST_F(AudioAdPainterTest, EachSpotPlaysItsJingleOnce) {
    engine::AudioRecorder output;
    // Listening before a spot plays must add nothing to the recorder.
    painter.Hear(scene, output);
    unit->Show();
    Run(0.5);
    painter.Hear(scene, output);
    // A second call during the same spot must not play the jingle again. The four calls in this
    // test therefore yield two clips, one for each spot.
    painter.Hear(scene, output);
    Run(9);  // played out, the next loaded
    unit->Show();
    Run(0.5);
    painter.Hear(scene, output);
    const std::string jingle(game::SoundClips::kAudioSpot.name);
    EXPECT_EQ(output.clipsPlayed(), (std::vector<std::string>{jingle, jingle}));
}

}  // namespace
