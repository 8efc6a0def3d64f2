#pragma once
// Turns the game's sound plays into the mixer's: each clip name is looked up among the sounds
// made at start (a bead's pluck in one of its pitches, picked at random), and a clip the game
// plays without a sound of its own gets a soft click (its name logged once). Once a frame it
// follows every source still playing: its volume and mute reach the sound, and a source that
// is gone (its object destroyed) silences it. No audio device here, so it runs in tests.

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/sound_mixer.h"
#include "app/desktop/sound_synth.h"
#include "engine/present/audio_output.h"
#include "engine/present/audio_source.h"

namespace app {

class ClipPlayer {
public:
    ClipPlayer(int sampleRate, std::uint32_t seed);

    void Play(const engine::SoundPlay& play);
    void Stop(std::uint64_t source);
    void SetMasterVolume(float volume) { mixer_.SetMasterVolume(volume); }
    void Update();

    SoundMixer& mixer() { return mixer_; }
    // The sounds made for a clip name (none for a name without its own sound).
    const std::vector<SoundMixer::Samples>& SoundsOf(const std::string& clip) const;
    const SoundMixer::Samples& click() const { return click_; }
    // Sources whose plays it follows.
    std::size_t followed() const { return playing_.size(); }

private:
    SoundMixer::Samples Pick(const std::string& clip);

    SoundMixer mixer_;
    std::map<std::string, std::vector<SoundMixer::Samples>> sounds_;
    SoundMixer::Samples click_;
    std::map<std::uint64_t, engine::ComponentRef<engine::AudioSource>> playing_;
    std::set<std::string> unknownClips_;
    std::minstd_rand random_;
};

}  // namespace app
