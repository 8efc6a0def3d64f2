#pragma once
// The game's sounds, made when the window opens instead of read from files: mono float samples
// at the audio device's rate, each peaking at kPeak, rising from and fading back to silence.
// Each clip lasts as long as the game's clip of the same name (game/shared/sound_clips.h).

#include <array>
#include <string_view>
#include <vector>

namespace app {

class SoundSynth {
public:
    using Samples = std::vector<float>;

    // Loud enough to hear, with headroom for a few sounds at once.
    static constexpr float kPeak = 0.45f;
    static constexpr float kClickPeak = 0.2f;
    // The sounds of taps, bounces, presses and panels stay under the game's own sounds.
    static constexpr float kSoftPeak = kPeak * 0.6f;
    static constexpr double kClickSeconds = 0.05;
    // The bead's pluck comes in these pitches, so a run of beads does not sound mechanical.
    static constexpr std::array<float, 5> kBeadPitches{0.94f, 0.97f, 1.0f, 1.03f, 1.06f};

    explicit SoundSynth(int sampleRate) : sampleRate_(sampleRate) {}

    int sampleRate() const { return sampleRate_; }

    // Every variant of the named clip (the bead's at each of its pitches); none for a name the
    // game does not play.
    std::vector<Samples> Variants(std::string_view clip) const;

    Samples BeadLaid(float pitch) const;  // a soft pluck
    Samples WrongBead() const;            // a low buzz
    Samples StagePassed() const;          // a rising chime of three bells
    Samples LevelPassed() const;          // a short fanfare
    Samples ButtonTap() const;            // a soft wooden tock
    Samples Bounce() const;               // a soft double tick, as of a knock back
    Samples IronPress() const;            // a muffled thump with a breath of steam
    Samples WheelTick() const;            // the wheel's pointer clicking past a sector
    Samples PanelShown() const;           // a soft rising pop
    Samples AudioSpot() const;            // the audio ad's jingle: a bright four-note rise
    Samples Click() const;                // a soft click, for a clip without its own sound

private:
    int Frames(double seconds) const;
    double TimeOf(int frame) const { return double(frame) / sampleRate_; }
    // A bell-like note added into samples from onset on.
    void AddBell(Samples& samples, double onset, double frequency, double decay) const;
    // A brassy note (a few harmonics, a touch of vibrato) held from onset for seconds.
    void AddHorn(Samples& samples, double onset, double seconds, double frequency) const;
    // Scales to peak and ramps both ends, so a clip neither clips nor clicks.
    void Finish(Samples& samples, float peak) const;

    int sampleRate_;
};

}  // namespace app
