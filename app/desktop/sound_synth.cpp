/*
 * Builds each clip sample by sample from sine waves, seeded noise and exponential decays. A clip
 * method sizes a zeroed buffer with Frames, fills it with values of whatever height comes out, and
 * ends with Finish, which sets the peak and ramps both ends; within a clip only relative levels
 * count. AddBell and AddHorn add to what the buffer holds, so notes may overlap, and they have to
 * run before Finish. Nothing but the sample rate is kept between calls, so the same rate gives the
 * same samples.
 */
#include "app/desktop/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "game/shared/sound_clips.h"

namespace app {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The ramps at a clip's ends, against a click when it starts and ends.
constexpr double kRampInSeconds = 0.001;
constexpr double kRampOutSeconds = 0.008;

// Musical notes (equal temperament, A4 = 440 Hz).
constexpr double kG5 = 783.99, kC6 = 1046.50, kE6 = 1318.51, kG6 = 1567.98;
constexpr double kBeadNote = kE6;
constexpr double kBuzzNote = 98.0;  // G2
constexpr double kClickNote = 2200;
constexpr double kTapNote = 1400;
constexpr double kTickNote = 2600;
constexpr double kThumpNote = 120;
constexpr double kPopNote = 523.25;  // C5

// A fixed noise for the attacks: the same sound every run.
class Noise {
public:
    // The product wraps modulo 2^32, as unsigned arithmetic does. The low 8 bits, the least random
    // of such a generator, are dropped; the other 24 fit a float exactly and map to -1 up to just
    // under 1.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 23) - 1.0f;
    }

private:
    // Each clip method starts its own Noise from this seed, so a clip does not depend on which
    // ones were made before it.
    std::uint32_t state_ = 0x2545F491u;
};

}  // namespace

int SoundSynth::Frames(double seconds) const {
    return std::max(1, int(std::lround(seconds * sampleRate_)));
}

// Click is not reached from here: a caller that gets an empty list and wants the fallback has to
// ask for it.
std::vector<SoundSynth::Samples> SoundSynth::Variants(std::string_view clip) const {
    using game::SoundClips;
    std::vector<Samples> variants;
    if (clip == SoundClips::kBeadLaid.name) {
        for (float pitch : kBeadPitches) variants.push_back(BeadLaid(pitch));
    } else if (clip == SoundClips::kWrongBead.name) {
        variants.push_back(WrongBead());
    } else if (clip == SoundClips::kStagePassed.name) {
        variants.push_back(StagePassed());
    } else if (clip == SoundClips::kLevelPassed.name) {
        variants.push_back(LevelPassed());
    } else if (clip == SoundClips::kButtonTap.name) {
        variants.push_back(ButtonTap());
    } else if (clip == SoundClips::kBounce.name) {
        variants.push_back(Bounce());
    } else if (clip == SoundClips::kIronPress.name) {
        variants.push_back(IronPress());
    } else if (clip == SoundClips::kPanelShown.name) {
        variants.push_back(PanelShown());
    } else if (clip == SoundClips::kWheelTick.name) {
        variants.push_back(WheelTick());
    } else if (clip == SoundClips::kAudioSpot.name) {
        variants.push_back(AudioSpot());
    }
    return variants;
}

SoundSynth::Samples SoundSynth::BeadLaid(float pitch) const {
    Samples samples(Frames(game::SoundClips::kBeadLaid.seconds));
    Noise noise;
    double phase = 0;
    for (int i = 0; i < int(samples.size()); ++i) {
        double t = TimeOf(i);
        // The pitch drops a little as the pluck settles, like plastic on a peg.
        double frequency = kBeadNote * pitch * (1 + 0.25 * std::exp(-t / 0.008));
        // The phase is summed step by step because the frequency moves; sin(2 pi f t) with a
        // changing f would give a different pitch than f. At pitch 1 the note starts near 1648 Hz
        // (1318.51 * 1.25) and is down to about 1440 Hz after 8 ms.
        phase += kTwoPi * frequency / sampleRate_;
        double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) * std::exp(-t / 0.015);
        double tap = noise.Next() * std::exp(-t / 0.0015);
        samples[i] = float(tone * std::exp(-t / 0.03) + 0.4 * tap);
    }
    Finish(samples, kPeak);
    return samples;
}

SoundSynth::Samples SoundSynth::WrongBead() const {
    const double seconds = game::SoundClips::kWrongBead.seconds;
    Samples samples(Frames(seconds));
    double phase = 0;
    for (int i = 0; i < int(samples.size()); ++i) {
        double t = TimeOf(i);
        // Slightly falling, as a "no".
        phase += kTwoPi * kBuzzNote * (1 - 0.08 * t / seconds) / sampleRate_;
        // Odd harmonics at 1/n of the level, up to the ninth, approximate a square wave: a harsh
        // sound beside the bells.
        double buzz = 0;
        for (int harmonic = 1; harmonic <= 9; harmonic += 2)
            buzz += std::sin(harmonic * phase) / harmonic;
        double flutter = 0.75 + 0.25 * std::sin(kTwoPi * 16 * t);
        // Within the buffer t stays below seconds, so the fade-out factor never turns negative.
        double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (seconds - t) / 0.1);
        samples[i] = float(buzz * flutter * envelope);
    }
    Finish(samples, kPeak * 0.8f);
    return samples;
}

// Rings from onset to the end of the buffer; an onset past the end adds nothing. The upper
// partial, at 2.76 times the frequency, is no whole multiple, which makes the strike metallic, and
// it fades at its own rate whatever decay is.
void SoundSynth::AddBell(Samples& samples, double onset, double frequency, double decay) const {
    for (int i = Frames(onset); i < int(samples.size()); ++i) {
        double t = TimeOf(i) - onset;
        double ring = std::sin(kTwoPi * frequency * t) +
                      0.25 * std::sin(kTwoPi * 2.76 * frequency * t) * std::exp(-t / 0.06);
        samples[i] += float(ring * std::min(1.0, t / 0.002) * std::exp(-t / decay));
    }
}

SoundSynth::Samples SoundSynth::StagePassed() const {
    Samples samples(Frames(game::SoundClips::kStagePassed.seconds));
    AddBell(samples, 0.0, kC6, 0.22);
    // The first bell is still at e^-0.5, about 0.61 of its level, when this one enters, so the
    // notes blend.
    AddBell(samples, 0.11, kE6, 0.22);
    AddBell(samples, 0.22, kG6, 0.3);
    Finish(samples, kPeak);
    return samples;
}

void SoundSynth::AddHorn(Samples& samples, double onset, double seconds, double frequency) const {
    const int end = std::min(int(samples.size()), Frames(onset + seconds));
    double phase = 0;
    for (int i = Frames(onset); i < end; ++i) {
        double t = TimeOf(i) - onset;
        // The vibrato, 0.4 % either way, grows over 0.2 s: a 0.11 s note reaches little more than
        // half of it, a long one all of it.
        double vibrato = 1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.2);
        phase += kTwoPi * frequency * vibrato / sampleRate_;
        double tone = 0;
        for (int harmonic = 1; harmonic <= 5; ++harmonic)
            tone += std::sin(harmonic * phase) / (harmonic * harmonic);
        double attack = std::min(1.0, t / 0.015);
        double body = 0.7 + 0.3 * std::exp(-t / 0.05);
        // Falling to nothing over the last 40 ms lets the next note start where this one ends
        // without a click.
        double release = std::min(1.0, (seconds - t) / 0.04);
        samples[i] += float(tone * attack * body * release);
    }
}

SoundSynth::Samples SoundSynth::LevelPassed() const {
    const double seconds = game::SoundClips::kLevelPassed.seconds;
    Samples samples(Frames(seconds));
    // Three notes run end to end, then two are held together from 0.33 s on. A clip no longer than
    // 0.33 s would lose that closing pair.
    constexpr double kStep = 0.11;
    AddHorn(samples, 0 * kStep, kStep, kG5);
    AddHorn(samples, 1 * kStep, kStep, kC6);
    AddHorn(samples, 2 * kStep, kStep, kE6);
    AddHorn(samples, 3 * kStep, seconds - 3 * kStep, kG6);
    AddHorn(samples, 3 * kStep, seconds - 3 * kStep, kC6);
    Finish(samples, kPeak);
    return samples;
}

SoundSynth::Samples SoundSynth::ButtonTap() const {
    Samples samples(Frames(game::SoundClips::kButtonTap.seconds));
    Noise noise;
    for (int i = 0; i < int(samples.size()); ++i) {
        double t = TimeOf(i);
        double attack = std::min(1.0, t / 0.002);
        // The lower tone, an octave down at 700 Hz, outlasts the upper one, so the tock ends
        // deeper than it starts.
        double tock = std::sin(kTwoPi * kTapNote * t) * std::exp(-t / 0.009) +
                      0.6 * std::sin(kTwoPi * kTapNote * 0.5 * t) * std::exp(-t / 0.016);
        samples[i] = float(attack * (tock + 0.25 * noise.Next() * std::exp(-t / 0.002)));
    }
    Finish(samples, kSoftPeak);
    return samples;
}

SoundSynth::Samples SoundSynth::WheelTick() const {
    Samples samples(Frames(game::SoundClips::kWheelTick.seconds));
    Noise noise;
    for (int i = 0; i < int(samples.size()); ++i) {
        // A short bright click after the fade-in: a high tone and a burst of noise, both gone in
        // a few ms.
        double t = TimeOf(i) - 0.008;
        // Skipped frames keep their zero. The click has no attack of its own, so without this 8 ms
        // lead the 1 ms ramp in Finish would blunt its sharpest moment.
        if (t < 0) continue;
        double click = std::sin(kTwoPi * kTapNote * 3 * t) * std::exp(-t / 0.006);
        samples[i] = float(click + 0.5 * noise.Next() * std::exp(-t / 0.002));
    }
    Finish(samples, kSoftPeak);
    return samples;
}

SoundSynth::Samples SoundSynth::Bounce() const {
    Samples samples(Frames(game::SoundClips::kBounce.seconds));
    Noise noise;
    // A tick, and a softer one as the dispenser settles back.
    for (auto [onset, loudness] : {std::pair{0.0, 1.0}, std::pair{0.045, 0.45}}) {
        // The second pass adds to the first tick, which is down to about 2 % by then. The noise
        // runs on between passes, so the two ticks differ.
        for (int i = Frames(onset); i < int(samples.size()); ++i) {
            double t = TimeOf(i) - onset;
            double tick = std::sin(kTwoPi * kTickNote * t) * std::exp(-t / 0.011) +
                          0.3 * noise.Next() * std::exp(-t / 0.0012);
            samples[i] += float(loudness * tick);
        }
    }
    Finish(samples, kSoftPeak);
    return samples;
}

SoundSynth::Samples SoundSynth::IronPress() const {
    const double seconds = game::SoundClips::kIronPress.seconds;
    Samples samples(Frames(seconds));
    Noise noise;
    double hiss = 0;
    for (int i = 0; i < int(samples.size()); ++i) {
        double t = TimeOf(i);
        // Noise through a gentle low-pass: steam, not static.
        hiss += 0.12 * (noise.Next() - hiss);
        double steam = hiss * std::min(1.0, t / 0.03) * std::exp(-t / 0.09);
        // The pitch is the slope of t * (1 - 0.3 * t / seconds), so it falls as 120 * (1 - 0.6 * t
        // / seconds): from 120 Hz to 48 Hz at the clip's end.
        double thump = std::sin(kTwoPi * kThumpNote * t * (1 - 0.3 * t / seconds)) *
                       std::min(1.0, t / 0.004) * std::exp(-t / 0.05);
        // The low-pass takes away much of the noise's level; the factor 2.5 brings the steam back
        // up beside the thump.
        samples[i] = float(thump + 2.5 * steam);
    }
    Finish(samples, kSoftPeak);
    return samples;
}

SoundSynth::Samples SoundSynth::PanelShown() const {
    const double seconds = game::SoundClips::kPanelShown.seconds;
    Samples samples(Frames(seconds));
    double phase = 0;
    for (int i = 0; i < int(samples.size()); ++i) {
        double t = TimeOf(i);
        // Rising an octave over the first tenth of a second, then holding while it fades.
        double rise = std::min(1.0, t / 0.1);
        phase += kTwoPi * kPopNote * (1 + rise) / sampleRate_;
        double tone = std::sin(phase) + 0.2 * std::sin(2 * phase);
        samples[i] = float(tone * std::min(1.0, t / 0.008) * std::exp(-t / 0.06));
    }
    // This bell, at 2093 Hz, sits an octave above the note the pop rises to.
    AddBell(samples, 0.05, kPopNote * 4, 0.05);
    Finish(samples, kSoftPeak);
    return samples;
}

SoundSynth::Samples SoundSynth::Click() const {
    Samples samples(Frames(kClickSeconds));
    Noise noise;
    for (int i = 0; i < int(samples.size()); ++i) {
        double t = TimeOf(i);
        samples[i] = float((std::sin(kTwoPi * kClickNote * t) + 0.3 * noise.Next()) *
                           std::exp(-t / 0.006));
    }
    Finish(samples, kClickPeak);
    return samples;
}

// The loudest sample is measured before ramping, so the result stays within peak but may fall
// short of it when that sample lies in a ramp. A loudest of 1.8 with a peak of 0.45 scales
// everything by 0.25.
void SoundSynth::Finish(Samples& samples, float peak) const {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence is left alone: dividing by zero here would turn its samples into NaN.
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    const int n = int(samples.size());
    const int rampIn = std::min(n, Frames(kRampInSeconds));
    const int rampOut = std::min(n, Frames(kRampOutSeconds));
    for (int i = 0; i < n; ++i) {
        // The first and last frames become exactly 0. At 48000 Hz the ramps are 48 and 384 frames,
        // so frame 12 is scaled by 0.25. Where a short clip makes them overlap, the smaller factor
        // wins.
        float ramp = std::min({1.0f, float(i) / rampIn, float(n - 1 - i) / rampOut});
        samples[i] *= scale * ramp;
    }
}

// Four bells rising through a major arpeggio (C6 E6 G6 C7), the last one ringing out.
SoundSynth::Samples SoundSynth::AudioSpot() const {
    Samples samples(Frames(game::SoundClips::kAudioSpot.seconds));
    const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
    // The onsets are 0, 0.12, 0.24 and 0.36 s, each bell entering over the tails of those before
    // it.
    for (int i = 0; i < 4; ++i) AddBell(samples, 0.12 * i, notes[i], i == 3 ? 0.45 : 0.18);
    Finish(samples, kSoftPeak);
    return samples;
}

}  // namespace app
