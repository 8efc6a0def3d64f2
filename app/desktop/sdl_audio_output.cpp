/*
 * Feeds an SDL audio device from a ClipPlayer that is built on another thread. The device starts
 * with silence from Fill; once the player is made, Player() or PlayerIfMade() collects it on the
 * caller's thread and publishes it through heard_, the one member the device's thread reads. The
 * other members have no lock, so calls that reach the player must all come from one thread.
 */
#include "app/desktop/sdl_audio_output.h"

#include <string>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "engine/log/log.h"
#include "engine/present/audio_listener.h"
#include "engine/scene/scene.h"

namespace app {

namespace {

#if defined(__linux__)
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// Without a sound card ALSA writes its own errors to stderr while SDL probes it; the one
// "No sound" line says enough. SDL loads the same library, so the quiet handler set here holds
// for it (the handle stays open for the process's life).
void QuietAlsa() {
#if defined(__linux__)
    // A static local runs its initialiser once per process, however many outputs are made.
    static const bool quieted = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto setHandler =
            reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        // The library or the symbol may be absent; then ALSA's own handler stays in place.
        if (setHandler) setHandler(&IgnoreAlsaError);
        return setHandler != nullptr;
    }();
    (void)quieted;
#endif
}

}  // namespace

SdlAudioOutput::SdlAudioOutput(std::uint32_t seed) : seed_(seed) {
    QuietAlsa();
    // Failure is not fatal: with device_ at 0 no clips are ever made, Player() stays null and each
    // play is dropped.
    if (!Open()) {
        engine::Log::Warning(std::string("No sound: ") + SDL_GetError());
        if (device_) SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for the device's thread, so the mixer outlives its last render.
    if (device_) SDL_CloseAudioDevice(device_);
    // Reached when the output goes away while its clips are still being synthesised.
    if (making_.valid()) making_.wait();
    // SDL counts initialisations, so this is called only to match one that succeeded.
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open() {
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystemUp_) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::Fill;
    // The device keeps this pointer, so the object must stay at its address until the device is
    // closed.
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // SDL converts the format and channels; only the rate is the device's, so the sounds are
    // made at it.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) return false;
    sampleRate_ = got.freq;
    const char* driver = SDL_GetCurrentAudioDriver();
    engine::Log::Info("Sound: " + std::to_string(sampleRate_) + " Hz through " +
                      (driver ? driver : "?"));
    // SDL opens devices paused. From here Fill may run at any moment, even before the constructor
    // returns; heard_ is still null then, so it writes silence.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::AttachTo(engine::Scene& scene) {
    auto output = std::make_shared<SdlAudioOutput>();
    engine::AudioListener& listener = scene.GetSystem<engine::AudioListener>();
    // Before SetOutput, so the listener never holds an output at the wrong volume. With no player
    // yet, the value waits in pendingVolume_.
    output->MasterVolumeChanged(listener.volume());
    listener.SetOutput(output);
    return output;
}

// Runs on the device's thread. The format is mono float, so 2048 bytes are 512 samples. The
// acquire pairs with the release in Player(), so a player seen here is fully set up.
void SdlAudioOutput::Fill(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    if (ClipPlayer* player = output.heard_.load(std::memory_order_acquire))
        player->mixer().Render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
    else
        SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
}

void SdlAudioOutput::StartMakingClips() {
    // Nothing to do without a device, with a player already there, or with one on its way.
    if (!device_ || player_ || making_.valid()) return;
    // Rate and seed are copied into the task, so it never touches this object.
    making_ = std::async(std::launch::async, [rate = sampleRate_, seed = seed_] {
        return std::make_unique<ClipPlayer>(rate, seed);
    });
}

ClipPlayer* SdlAudioOutput::Player() {
    StartMakingClips();
    if (!player_ && making_.valid()) {
        // get() blocks until the clips are made and leaves making_ invalid, so this branch runs
        // once. The volume is set before the player is published, so the first mix already has it.
        player_ = making_.get();
        player_->SetMasterVolume(pendingVolume_);
        heard_.store(player_.get(), std::memory_order_release);
    }
    return player_.get();
}

ClipPlayer* SdlAudioOutput::PlayerIfMade() {
    // A wait of zero seconds only asks whether the task is done, so a frame is not held up.
    if (!player_ && making_.valid() &&
        making_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return Player();
    return player_.get();
}

void SdlAudioOutput::Play(const engine::SoundPlay& play) {
    if (ClipPlayer* player = Player()) player->Play(play);
}

void SdlAudioOutput::Stop(std::uint64_t source) {
    // No wait is needed: a play would have made the player, so without one there is nothing to
    // stop.
    if (ClipPlayer* player = PlayerIfMade()) player->Stop(source);
}

void SdlAudioOutput::MasterVolumeChanged(float volume) {
    // Kept even when there is no player, for Player() to apply later.
    pendingVolume_ = volume;
    if (ClipPlayer* player = PlayerIfMade()) player->SetMasterVolume(volume);
}

void SdlAudioOutput::Update() {
    if (ClipPlayer* player = PlayerIfMade()) player->Update();
}

}  // namespace app
