/*
 * Holds the master volume and the output that sounds are sent to, and tells the output when the
 * volume changes.
 */
#include "engine/present/audio_listener.h"

#include <algorithm>

namespace engine {

AudioListener::AudioListener(Scene&) : output_(std::make_shared<AudioOutput>()) {}

void AudioListener::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    output_->MasterVolumeChanged(volume_);
}

std::shared_ptr<AudioOutput> AudioListener::SetOutput(std::shared_ptr<AudioOutput> output) {
    auto previous = std::move(output_);
    // Null selects a plain AudioOutput, so output_ can be used without a null check.
    output_ = output ? std::move(output) : std::make_shared<AudioOutput>();
    return previous;
}

}  // namespace engine
