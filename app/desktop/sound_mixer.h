#pragma once
// Mixes the sounds playing into one mono stream. The game's thread starts, stops and sets the
// level of plays; the audio device's thread renders; a lock hands one over to the other (it is
// held only for a call, a render being a few hundred samples).
//
// One play per source: a source playing again restarts its sound. A sound stopped or restarted
// fades out over a few milliseconds instead of being cut, which would click.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace app {

class SoundMixer {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;

    struct Play {
        std::uint64_t source = 0;
        Samples samples;
        float volume = 1;
        bool mute = false;
        bool loop = false;
    };

    static constexpr double kFadeSeconds = 0.004;

    explicit SoundMixer(int sampleRate);

    void Start(Play play);
    void Stop(std::uint64_t source);
    void SetLevel(std::uint64_t source, float volume, bool mute);
    // 0 (silent) to 1; values outside are clamped.
    void SetMasterVolume(float volume);
    float masterVolume() const;

    // Fills out with the next frames of the mix: every play at its volume times the master
    // volume, held within -1..1. Plays that ran out or faded out are dropped.
    void Render(float* out, int frames);
    // Plays still sounding, fading ones included.
    int playCount() const;
    int fadeFrames() const { return fadeFrames_; }

private:
    struct Voice {
        Play play;
        std::size_t position = 0;
        int fadeLeft = -1;  // frames of fade-out left; -1 while not fading
    };

    // The voice's next sample at its own volume; false once it has ended.
    bool Advance(Voice& voice, float& sample) const;
    void FadeOut(std::uint64_t source);

    const int fadeFrames_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    float master_ = 1;
};

}  // namespace app
