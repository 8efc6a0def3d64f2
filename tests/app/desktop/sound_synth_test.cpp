/*
 * Synthesises the game's clips and judges the raw samples by measurement: length, peak, loudness
 * and a rough pitch. The parameterised suite holds each clip in kAll to the same limits at two
 * sample rates, while the single tests compare sounds with each other, mostly against the bead's
 * pluck. Peak, Rms and CrossingsPerSecond do the measuring.
 */
#include "app/desktop/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "game/shared/sound_clips.h"

namespace game {
// Test names and failures show the clip by its name.
void PrintTo(const SoundClip& clip, std::ostream* out) {
    *out << clip.name;
}
}  // namespace game

namespace app {
namespace {

float Peak(const SoundSynth::Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Squares are summed in double to keep precision over many samples. The samples must not be empty,
// as the sum is divided by their count.
double Rms(const SoundSynth::Samples& samples) {
    double sum = 0;
    for (float sample : samples) sum += double(sample) * sample;
    return std::sqrt(sum / double(samples.size()));
}

// Sign changes per second over the first seconds: a rough pitch.
double CrossingsPerSecond(const SoundSynth::Samples& samples, int rate, double seconds) {
    // A sound shorter than the window is measured over its own length, and the division below uses
    // that same length, so the rate stays per second.
    int end = std::min(int(samples.size()), int(seconds * rate));
    int crossings = 0;
    for (int i = 1; i < end; ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    // A plain tone changes sign twice a cycle, so 440 Hz gives about 880.
    return crossings / (double(end) / rate);
}

class SoundSynthClipTest : public ::testing::TestWithParam<std::tuple<game::SoundClip, int>> {};

TEST_P(SoundSynthClipTest, IsAsLongAsTheGamesClipAudibleWithinItsPeakAndQuietAtBothEnds) {
    auto [clip, rate] = GetParam();
    SoundSynth synth(rate);
    std::vector<SoundSynth::Samples> variants = synth.Variants(clip.name);
    ASSERT_FALSE(variants.empty());
    for (const SoundSynth::Samples& samples : variants) {
        // The length is rounded to the nearest sample: 0.25 s at 44100 would be 11025.
        EXPECT_EQ(int(samples.size()), int(std::lround(clip.seconds * rate)));
        EXPECT_LE(Peak(samples), SoundSynth::kPeak + 1e-6f) << "leaves headroom, never clips";
        EXPECT_GT(Peak(samples), SoundSynth::kPeak * 0.5f);
        EXPECT_GT(Rms(samples), 0.02) << "more than a blip";
        // Starting or ending far from zero would be heard as a click.
        EXPECT_LT(std::abs(samples.front()), 1e-3f);
        EXPECT_LT(std::abs(samples.back()), 1e-3f);
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(),
                                [](float s) { return std::isfinite(s); }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryClipAtTwoRates, SoundSynthClipTest,
    ::testing::Combine(::testing::ValuesIn(game::SoundClips::kAll.begin(),
                                           game::SoundClips::kAll.end()),
                       ::testing::Values(44100, 48000)),
    [](const auto& info) {
        // Test names must be unique and made of letters and digits, so the rate is joined to the
        // clip's name with "At".
        return std::string(std::get<0>(info.param).name) + "At" +
               std::to_string(std::get<1>(info.param));
    });

TEST(SoundSynthTest, TheBeadsPluckComesInRisingPitchesOnePerVariant) {
    constexpr int kRate = 48000;
    SoundSynth synth(kRate);
    std::vector<SoundSynth::Samples> variants = synth.Variants(game::SoundClips::kBeadLaid.name);
    // The count is asserted first because the loop compares neighbours only; with fewer than two
    // variants it would check nothing.
    ASSERT_EQ(variants.size(), SoundSynth::kBeadPitches.size());
    for (std::size_t i = 1; i < variants.size(); ++i)
        EXPECT_GT(CrossingsPerSecond(variants[i], kRate, 0.05),
                  CrossingsPerSecond(variants[i - 1], kRate, 0.05))
            << "variant " << i;
}

TEST(SoundSynthTest, TheWrongBeadBuzzesFarBelowTheBeadsPluck) {
    constexpr int kRate = 48000;
    SoundSynth synth(kRate);
    // The buzz is measured over 0.3 s and the pluck over 0.05 s, or 14400 and 2400 samples; both
    // come out per second, so they compare directly.
    double buzz = CrossingsPerSecond(synth.WrongBead(), kRate, 0.3);
    double pluck = CrossingsPerSecond(synth.BeadLaid(1), kRate, 0.05);
    // A factor of four in crossings is two octaves for plain tones.
    EXPECT_LT(buzz * 4, pluck);
}

TEST(SoundSynthTest, TheTapTickPressAndPopAreShortAndSofterThanTheBeadsPluck) {
    constexpr int kRate = 48000;
    SoundSynth synth(kRate);
    // One variant of the pluck serves as the yardstick for all four clips.
    const float pluck = Peak(synth.BeadLaid(1));
    for (const game::SoundClip& clip :
         {game::SoundClips::kButtonTap, game::SoundClips::kBounce, game::SoundClips::kIronPress,
          game::SoundClips::kPanelShown}) {
        SoundSynth::Samples samples = synth.Variants(clip.name).front();
        EXPECT_LE(Peak(samples), SoundSynth::kSoftPeak + 1e-6f) << clip.name;
        EXPECT_LT(Peak(samples), pluck) << clip.name;
        EXPECT_LE(clip.seconds, 0.3) << clip.name;
    }
}

TEST(SoundSynthTest, TheClickIsShortAndSofterThanTheClips) {
    constexpr int kRate = 44100;
    SoundSynth synth(kRate);
    SoundSynth::Samples click = synth.Click();
    EXPECT_EQ(int(click.size()), int(std::lround(SoundSynth::kClickSeconds * kRate)));
    EXPECT_GT(Peak(click), 0.0f);
    // Together with the check above, this keeps the click audible but under its own ceiling.
    EXPECT_LE(Peak(click), SoundSynth::kClickPeak + 1e-6f);
}

TEST(SoundSynthTest, ANameTheGameDoesNotPlayHasNoSound) {
    // An unknown name yields an empty list, so a caller has to check before taking the first
    // variant.
    EXPECT_TRUE(SoundSynth(48000).Variants("NoSuchClip").empty());
    EXPECT_TRUE(SoundSynth(48000).Variants("").empty());
}

}  // namespace
}  // namespace app
