#pragma once
// Plays a clip at the object. A play runs for the clip's length of game time (or until Stop,
// unless it loops) and is reported to the scene's AudioListener output. Disabling the
// component or its object stops it, and Play does nothing while either is off.

#include <memory>

#include "engine/present/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

    // Starts the clip from its beginning, restarting it when it plays already.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the current play; 0 when not playing.
    double playbackTime() const;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    // How loud it is heard: its volume times the master volume, 0 when muted.
    float effectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<const AudioClip> clip_;
    double startTime_ = 0;
    double length_ = 0;  // of the clip being played, which may be swapped meanwhile
    float volume_ = 1;
    bool playing_ = false;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnEnable_ = false;
};

}  // namespace engine
