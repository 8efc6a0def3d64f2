#pragma once
// Where sound plays go: the desktop front-end plays them, tests record them (AudioRecorder).
// The base class drops everything.

#include <cstdint>
#include <string>

#include "engine/scene/object_ref.h"

namespace engine {

class AudioSource;

struct SoundPlay {
    std::uint64_t source = 0;          // the playing source's serial, also passed to Stop
    ComponentRef<AudioSource> player;  // for reading its volume and state while it plays
    std::string clip;
    double length = 0;
    float volume = 1;  // the source's own volume; the master volume comes separately
    bool mute = false;
    bool loop = false;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const SoundPlay& play) {}
    // A source stopped before its clip ended (a clip that runs out needs no call).
    virtual void Stop(std::uint64_t source) {}
    virtual void MasterVolumeChanged(float volume) {}
};

}  // namespace engine
