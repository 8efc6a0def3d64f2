/*
 * Checks the mixer by rendering short blocks of known samples and comparing the sums, without any
 * audio device. Plays are started under a source number, which later level changes and stops refer
 * to. Time moves only through Render, so a play ends, loops or finishes fading only when enough
 * frames have been rendered, and the play count is read after that.
 */
#include "app/desktop/sound_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

constexpr int kRate = 8000;

SoundMixer::Samples Constant(float value, int frames) {
    return std::make_shared<const std::vector<float>>(frames, value);
}

SoundMixer::Samples Ramp(int frames) {
    std::vector<float> samples(frames);
    // Every sample differs and none is zero, so a rendered value tells which position of the sound
    // it came from.
    for (int i = 0; i < frames; ++i) samples[i] = 0.001f * float(i + 1);
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

struct SoundMixerTest : ::testing::Test {
    SoundMixer mixer{kRate};

    std::vector<float> Render(int frames) {
        // The buffer starts at 99 so that a frame Render leaves unwritten fails the comparison,
        // even where silence is expected.
        std::vector<float> out(frames, 99.0f);
        mixer.Render(out.data(), frames);
        return out;
    }
};

TEST_F(SoundMixerTest, TwoPlaysAreAddedTogether) {
    mixer.Start({1, Constant(0.2f, 100)});
    mixer.Start({2, Constant(0.3f, 100)});
    for (float sample : Render(50)) EXPECT_FLOAT_EQ(sample, 0.5f);
    EXPECT_EQ(mixer.playCount(), 2);
}

TEST_F(SoundMixerTest, NothingPlayingRendersSilence) {
    for (float sample : Render(64)) EXPECT_EQ(sample, 0.0f);
}

TEST_F(SoundMixerTest, TheMixIsHeldWithinFullScale) {
    mixer.Start({1, Constant(0.8f, 10)});
    mixer.Start({2, Constant(0.8f, 10)});
    mixer.Start({3, Constant(-0.1f, 10)});
    // The sum is 1.5 and is limited once, at the end: limiting after each play would give 1.0 -
    // 0.1 = 0.9.
    for (float sample : Render(10)) EXPECT_FLOAT_EQ(sample, 1.0f);
    // The first three plays were ten frames long and are used up, so only these two sound, adding
    // up to -1.4.
    mixer.Start({4, Constant(-0.7f, 10)});
    mixer.Start({5, Constant(-0.7f, 10)});
    for (float sample : Render(10)) EXPECT_FLOAT_EQ(sample, -1.0f);
}

TEST_F(SoundMixerTest, TheMasterVolumeScalesTheMixAndZeroSilencesIt) {
    struct Case {
        float master;
        // The master volume is itself held to 0 to 1: -1 is silent and 3 sounds like 1.
        float heard;
    } cases[] = {{1, 0.4f}, {0.5f, 0.2f}, {0, 0}, {-1, 0}, {3, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        SoundMixer fresh(kRate);
        fresh.Start({1, Constant(0.4f, 100)});
        fresh.SetMasterVolume(c.master);
        std::vector<float> out(20);
        fresh.Render(out.data(), 20);
        for (float sample : out) EXPECT_FLOAT_EQ(sample, c.heard);
    }
}

TEST_F(SoundMixerTest, ASourcesVolumeAndMuteApplyFromTheStartAndWhilePlaying) {
    mixer.Start({1, Constant(0.4f, 100), 0.5f});
    mixer.Start({2, Constant(0.3f, 100), 1, true});
    // 0.4 at half volume gives 0.2 and the muted play adds nothing; after the changes below it is
    // 0.4 * 0.25 + 0.3 = 0.4.
    for (float sample : Render(10)) EXPECT_FLOAT_EQ(sample, 0.2f);
    mixer.SetLevel(1, 0.25f, false);
    mixer.SetLevel(2, 1, false);
    for (float sample : Render(10)) EXPECT_FLOAT_EQ(sample, 0.4f);
    mixer.SetLevel(1, 1, true);
    mixer.SetLevel(2, 1, true);
    for (float sample : Render(10)) EXPECT_FLOAT_EQ(sample, 0.0f);
    EXPECT_EQ(mixer.playCount(), 2) << "a muted play goes on";
}

TEST_F(SoundMixerTest, StopFadesThePlayOutQuicklyAndDropsIt) {
    mixer.Start({1, Constant(0.5f, 1000)});
    mixer.Start({2, Constant(0.1f, 1000)});
    Render(10);
    mixer.Stop(1);
    // A stopped play lasts for at most fadeFrames more, so one block of that length covers the
    // whole fade.
    std::vector<float> fade = Render(mixer.fadeFrames());
    EXPECT_LT(fade.front(), 0.6f);
    // The other play is a constant 0.1, so the strict fall from frame to frame comes from the fade
    // alone.
    for (std::size_t i = 1; i < fade.size(); ++i) EXPECT_LT(fade[i], fade[i - 1]);
    EXPECT_EQ(mixer.playCount(), 1);
    for (float sample : Render(10)) EXPECT_FLOAT_EQ(sample, 0.1f) << "the other plays on";
    mixer.Stop(2);
    mixer.Stop(77);  // a source it never heard of
    Render(mixer.fadeFrames());
    EXPECT_EQ(mixer.playCount(), 0);
}

TEST_F(SoundMixerTest, AFinishedPlayIsDroppedAndItsTailIsSilent) {
    mixer.Start({1, Ramp(10)});
    std::vector<float> out = Render(16);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[i], 0.001f * float(i + 1));
    for (int i = 10; i < 16; ++i) EXPECT_EQ(out[i], 0.0f);
    EXPECT_EQ(mixer.playCount(), 0);
}

TEST_F(SoundMixerTest, APlayEndingExactlyAtABlocksEndIsDropped) {
    mixer.Start({1, Constant(0.3f, 32)});
    Render(32);
    // The play must go in the block that uses its last sample, not in the next one that finds
    // nothing left.
    EXPECT_EQ(mixer.playCount(), 0);
}

TEST_F(SoundMixerTest, ALoopingPlayStartsOverUntilStopped) {
    // After the samples come volume, mute and loop; ten frames of a four-sample loop are two full
    // rounds and two samples more.
    mixer.Start({1, Ramp(4), 1, false, true});
    std::vector<float> out = Render(10);
    std::vector<float> expected{0.001f, 0.002f, 0.003f, 0.004f, 0.001f,
                                0.002f, 0.003f, 0.004f, 0.001f, 0.002f};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    mixer.Stop(1);
    Render(mixer.fadeFrames());
    EXPECT_EQ(mixer.playCount(), 0);
}

TEST_F(SoundMixerTest, ASourcePlayingAgainRestartsItsSoundWhileTheOldOneFadesOut) {
    mixer.Start({1, Ramp(1000)});
    Render(500);
    mixer.Start({1, Ramp(1000)});
    std::vector<float> out = Render(mixer.fadeFrames());
    // The old play is about 500 samples in, near 0.5, while the new one begins at 0.001, so
    // anything above that is the old one still sounding.
    EXPECT_GT(out.front(), 0.001f) << "the old sound fading under the new";
    EXPECT_EQ(mixer.playCount(), 1);
    out = Render(1);
    // The new play has advanced by fadeFrames samples during the fade, so with the old one gone
    // the next value is exactly the ramp's following step.
    EXPECT_FLOAT_EQ(out.front(), 0.001f * float(mixer.fadeFrames() + 1)) << "the new from its start";
}

TEST_F(SoundMixerTest, AnEmptyOrMissingSoundIsNotStarted) {
    mixer.Start({1, nullptr});
    mixer.Start({2, std::make_shared<const std::vector<float>>()});
    EXPECT_EQ(mixer.playCount(), 0);
    for (float sample : Render(8)) EXPECT_EQ(sample, 0.0f);
}

}  // namespace
}  // namespace app
