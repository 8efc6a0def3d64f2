/*
 * Appends each call's argument to a public list for its kind, so order is kept within a list but
 * not between lists.
 */
#pragma once
// An audio output that keeps every call, for tests.

#include <string>
#include <vector>

#include "engine/present/audio_output.h"

namespace engine {

class AudioRecorder : public AudioOutput {
public:
    void Play(const SoundPlay& play) override { plays.push_back(play); }
    void Stop(std::uint64_t source) override { stops.push_back(source); }
    void MasterVolumeChanged(float volume) override { volumes.push_back(volume); }

    // Built afresh from plays on each call, so a clip played twice appears twice.
    std::vector<std::string> clipsPlayed() const {
        std::vector<std::string> names;
        for (const SoundPlay& play : plays) names.push_back(play.clip);
        return names;
    }

    std::vector<SoundPlay> plays;
    // Source serials, comparable with the source field of the entries in plays.
    std::vector<std::uint64_t> stops;
    std::vector<float> volumes;
};

}  // namespace engine
