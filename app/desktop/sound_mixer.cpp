/*
 * Sums voices into a mono buffer, one voice for each play. Start, Stop and SetLevel change the
 * voice list and Render consumes it, each under mutex_. Ending a sound early only sets a voice's
 * fadeLeft; Advance counts it down as samples are read, and Render erases the voice once it
 * reaches zero.
 */
#include "app/desktop/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace app {

SoundMixer::SoundMixer(int sampleRate)
    : fadeFrames_(std::max(1, int(std::lround(kFadeSeconds * sampleRate)))) {}

void SoundMixer::Start(Play play) {
    if (!play.samples || play.samples->empty()) return;
    std::lock_guard lock(mutex_);
    // Must come before the new voice is added, or that voice would fade too.
    FadeOut(play.source);
    voices_.push_back(Voice{std::move(play)});
}

void SoundMixer::Stop(std::uint64_t source) {
    std::lock_guard lock(mutex_);
    FadeOut(source);
}

// Callers already hold mutex_, which is not recursive. A voice already fading keeps its count, so
// a second stop cannot lengthen the fade.
void SoundMixer::FadeOut(std::uint64_t source) {
    for (Voice& voice : voices_)
        if (voice.play.source == source && voice.fadeLeft < 0) voice.fadeLeft = fadeFrames_;
}

void SoundMixer::SetLevel(std::uint64_t source, float volume, bool mute) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.play.source != source) continue;
        voice.play.volume = std::clamp(volume, 0.0f, 1.0f);
        voice.play.mute = mute;
    }
}

void SoundMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

float SoundMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

int SoundMixer::playCount() const {
    std::lock_guard lock(mutex_);
    return int(voices_.size());
}

bool SoundMixer::Advance(Voice& voice, float& sample) const {
    const std::vector<float>& samples = *voice.play.samples;
    if (voice.position >= samples.size()) {
        if (!voice.play.loop) return false;
        voice.position = 0;
    }
    if (voice.fadeLeft == 0) return false;
    float gain = voice.play.mute ? 0.0f : voice.play.volume;
    // Counting down before dividing makes the last faded frame silent: with 4 fade frames the
    // gains are 3/4, 2/4, 1/4, 0.
    if (voice.fadeLeft > 0) gain *= float(--voice.fadeLeft) / float(fadeFrames_);
    sample = samples[voice.position++] * gain;
    return true;
}

void SoundMixer::Render(float* out, int frames) {
    std::lock_guard lock(mutex_);
    std::fill(out, out + frames, 0.0f);
    for (Voice& voice : voices_) {
        for (int i = 0; i < frames; ++i) {
            float sample = 0;
            if (!Advance(voice, sample)) {
                voice.fadeLeft = 0;
                break;
            }
            out[i] += sample;
        }
    }
    // The second test drops a one-shot whose last sample fell exactly at the buffer's end.
    std::erase_if(voices_, [](const Voice& voice) {
        return voice.fadeLeft == 0 ||
               (!voice.play.loop && voice.position >= voice.play.samples->size());
    });
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
}

}  // namespace app
