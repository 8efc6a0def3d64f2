#pragma once
// The window's sound: the scene's plays mixed into the default SDL audio device. When there is
// no device (or no audio driver at all) the game runs silent: one log line says why, and every
// play goes nowhere. The device's thread pulls the mix from the ClipPlayer's mixer. The clips are
// synthesised on a thread of their own, begun by StartMakingClips() (the window calls it once its
// first frame is shown, so that frame has the machine's cores to itself) or by the first play;
// the device plays silence until they are made, and the first play waits for them.

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>

#include "app/desktop/clip_player.h"
#include "engine/present/audio_output.h"

namespace engine {
class Scene;
}

namespace app {

class SdlAudioOutput : public engine::AudioOutput {
public:
    static constexpr int kWantedRate = 48000;
    // About 11 ms at 48 kHz: a bead's pluck is heard with the bead.
    static constexpr int kBufferFrames = 512;
    // The bead pitches' order; fixed, so a run sounds the same every time.
    static constexpr std::uint32_t kSeed = 20261223;

    explicit SdlAudioOutput(std::uint32_t seed = kSeed);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Makes an output and hands it to the scene's listener at the scene's master volume (the
    // game may have set it from the sound setting before the window was there).
    static std::shared_ptr<SdlAudioOutput> AttachTo(engine::Scene& scene);

    // Begins synthesising the clips on a thread of their own (once; later calls do nothing).
    void StartMakingClips();
    // False when no device opened: the game is silent.
    bool audible() const { return device_ != 0; }
    int sampleRate() const { return sampleRate_; }
    // What the mix is heard at; 0 while silent for want of a device.
    float masterVolume() { return Player() ? Player()->mixer().masterVolume() : 0.0f; }

    void Play(const engine::SoundPlay& play) override;
    void Stop(std::uint64_t source) override;
    void MasterVolumeChanged(float volume) override;
    // Once a frame, on the game's thread (see ClipPlayer::Update).
    void Update();

private:
    bool Open();
    static void Fill(void* self, Uint8* stream, int bytes);
    // The clip player, waiting for its clips if they are still being made; null while silent.
    ClipPlayer* Player();
    // The same without waiting: null until the clips are made.
    ClipPlayer* PlayerIfMade();

    bool subsystemUp_ = false;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
    std::uint32_t seed_;
    std::unique_ptr<ClipPlayer> player_;
    std::future<std::unique_ptr<ClipPlayer>> making_;
    std::atomic<ClipPlayer*> heard_{nullptr};  // what the device's thread mixes from
    float pendingVolume_ = 1;                   // for the player still being made
};

}  // namespace app
