/*
 * Checks the sound output attached to a scene, once with a driver name SDL does not have and once
 * with its dummy driver. Each test sets the driver in the environment before AttachTo, then drives
 * the scene's audio listener and looks at the output and the captured log. The log is part of the
 * result: either way attaching leaves a single line, a warning or an information line.
 */
#include "app/desktop/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/present/audio_listener.h"
#include "engine/present/audio_source.h"
#include "engine/scene/scene.h"
#include "game/shared/sound_clips.h"

namespace app {
namespace {

// Sets SDL's audio driver for one test and puts the old one back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(kVariable)) old_ = old;
        setenv(kVariable, name, 1);
    }
    ~AudioDriver() {
        // An empty old_ stands for a variable that was not set, so it is removed again rather than
        // left behind empty.
        if (old_.empty())
            unsetenv(kVariable);
        else
            setenv(kVariable, old_.c_str(), 1);
    }

private:
    static constexpr const char* kVariable = "SDL_AUDIODRIVER";
    std::string old_;
};

struct SdlAudioOutputTest : ::testing::Test {
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    void TearDown() override { log->Uninstall(); }
};

TEST_F(SdlAudioOutputTest, WithoutADeviceTheGamePlaysOnSilentlyWithOneLogLine) {
    AudioDriver driver("no-such-driver");
    engine::Scene scene;
    std::shared_ptr<SdlAudioOutput> output = SdlAudioOutput::AttachTo(scene);
    EXPECT_FALSE(output->audible());
    // Counting all levels here and warnings next shows that the warning is the only line logged.
    EXPECT_EQ(log->Texts().size(), 1u);
    ASSERT_EQ(log->Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(log->Texts(engine::LogLevel::Warning).front().rfind("No sound: ", 0), 0u);

    engine::GameObject& object = scene.CreateObject("dispenser");
    auto& source = object.AddComponent<engine::AudioSource>(game::SoundClips::kBeadLaid.Make());
    scene.Load();
    source.Play();
    scene.GetSystem<engine::AudioListener>().SetVolume(0);
    output->Update();
    source.Stop();
    // Playing, changing the volume, updating and stopping without a device must add nothing to
    // that one line.
    EXPECT_EQ(log->Texts().size(), 1u);
}

TEST_F(SdlAudioOutputTest, OnADeviceItTakesTheScenesMasterVolumeAndFollowsIt) {
    AudioDriver driver("dummy");
    engine::Scene scene;
    // The game applies the stored sound setting before the window makes its output.
    scene.GetSystem<engine::AudioListener>().SetVolume(0);
    std::shared_ptr<SdlAudioOutput> output = SdlAudioOutput::AttachTo(scene);
    ASSERT_TRUE(output->audible()) << log->Texts().front();
    EXPECT_GT(output->sampleRate(), 0);
    EXPECT_EQ(&scene.GetSystem<engine::AudioListener>().output(), output.get());
    // The listener was at 0 before the output existed, so this shows that attaching takes over the
    // current volume, not just later changes.
    EXPECT_EQ(output->masterVolume(), 0.0f);
    scene.GetSystem<engine::AudioListener>().SetVolume(1);
    EXPECT_EQ(output->masterVolume(), 1.0f);
    EXPECT_EQ(log->Texts(engine::LogLevel::Info).size(), 1u);
}

}  // namespace
}  // namespace app
