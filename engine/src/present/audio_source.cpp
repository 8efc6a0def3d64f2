/*
 * Starts and stops one clip through the scene's AudioListener and works out from the clock whether
 * it is still sounding. Play records the start time and clip length; nothing is updated per frame.
 */
#include "engine/present/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/present/audio_listener.h"
#include "engine/scene/scene.h"

namespace engine {

void AudioSource::Play() {
    if (!clip_ || !enabled() || !gameObject().activeInHierarchy()) return;
    startTime_ = time().time();
    length_ = clip_->length;
    playing_ = true;
    scene().GetSystem<AudioListener>().output().Play(
        SoundPlay{serial(), ComponentRef<AudioSource>(this), clip_->name, clip_->length, volume_,
                  mute_, loop_});
}

void AudioSource::Stop() {
    // Read before playing_ is cleared, as isPlaying depends on it. A one-shot that has run out
    // sends no Stop.
    bool wasPlaying = isPlaying();
    playing_ = false;
    if (wasPlaying) scene().GetSystem<AudioListener>().output().Stop(serial());
}

bool AudioSource::isPlaying() const {
    // playing_ stays true after a one-shot ends, so the clock decides: a clip of length 2 started
    // at 10 counts as playing until 12.
    return playing_ && (loop_ || time().time() - startTime_ < length_);
}

double AudioSource::playbackTime() const {
    if (!isPlaying()) return 0;
    double played = time().time() - startTime_;
    // A looping clip of length 2 is at 1 after 5 seconds.
    return loop_ && length_ > 0 ? std::fmod(played, length_) : played;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::effectiveVolume() const {
    if (mute_) return 0;
    return volume_ * scene().GetSystem<AudioListener>().volume();
}

void AudioSource::OnEnable() {
    if (playOnEnable_) Play();
}

}  // namespace engine
