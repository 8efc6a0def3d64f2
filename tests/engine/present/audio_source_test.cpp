/*
 * Plays a 0.3 second clip through an AudioSource and watches both the source's own state and what
 * reaches the output. The source belongs to a scene object, the scene's AudioListener holds the
 * master volume and the output, and a recorder installed there notes plays, stops and volume
 * changes. Playback time moves with the scene's frames, so no real sound or waiting is involved.
 */
#include "engine/present/audio_source.h"

#include <gtest/gtest.h>

#include "engine/present/audio_listener.h"
#include "engine/present/audio_recorder.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the scene loads, so the recorder is in place for whatever the test
        // plays.
        scene.GetSystem<AudioListener>().SetOutput(recorder);
        scene.Load();
    }

    Scene scene;
    std::shared_ptr<AudioRecorder> recorder = std::make_shared<AudioRecorder>();
    std::shared_ptr<const AudioClip> pop = std::make_shared<AudioClip>(AudioClip{"pop", 0.3});
    GameObject& object = scene.CreateObject("dispenser");
    // Must stay declared after the clip and the object, since its initialiser uses both.
    AudioSource& source = object.AddComponent<AudioSource>(pop);
    static constexpr double kFrame = 1.0 / 60;
};

TEST_F(AudioSourceTest, EndsAfterTheClipsLength) {
    source.Play();
    scene.Advance(0.25, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.playbackTime(), 0.25, kFrame);
    // The total of 0.35 seconds is past the clip's 0.3, and the playback time falls back to 0.
    scene.Advance(0.1, kFrame);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playbackTime(), 0);
    EXPECT_TRUE(recorder->stops.empty());  // running out needs no stop
}

TEST_F(AudioSourceTest, ReportsEachPlayToTheOutput) {
    source.SetVolume(0.5f);
    source.Play();
    scene.Advance(0.1, kFrame);
    // Only 0.1 seconds in, the first play is still running; playing again is reported as a second
    // play.
    source.Play();

    EXPECT_EQ(recorder->clipsPlayed(), (std::vector<std::string>{"pop", "pop"}));
    ASSERT_EQ(recorder->plays.size(), 2u);
    const SoundPlay& play = recorder->plays.front();
    EXPECT_EQ(play.clip, "pop");
    EXPECT_DOUBLE_EQ(play.length, 0.3);
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    EXPECT_EQ(play.source, source.serial());
    EXPECT_EQ(play.player.Get(), &source);
}

TEST_F(AudioSourceTest, StopIsReportedOnlyWhilePlaying) {
    // Stopping an idle source is harmless and silent.
    source.Stop();
    EXPECT_TRUE(recorder->stops.empty());
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(recorder->stops, std::vector<std::uint64_t>{source.serial()});
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileHidden) {
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // The clip is put back first, so the second refusal comes from the inactive object alone.
    source.SetClip(pop);
    object.SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(recorder->plays.empty());
}

TEST_F(AudioSourceTest, HidingStopsAPlayingSource) {
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(recorder->stops.size(), 1u);
}

TEST_F(AudioSourceTest, LoopPlaysOnAndWrapsItsPlaybackTime) {
    source.SetLoop(true);
    source.Play();
    // One second is three rounds of 0.3 and 0.1 over; the check allows one frame of error.
    scene.Advance(1.0, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.playbackTime(), 0.1, kFrame);
}

TEST_F(AudioSourceTest, EffectiveVolumeCombinesMasterVolumeAndMute) {
    AudioListener& listener = scene.GetSystem<AudioListener>();
    source.SetVolume(0.8f);
    listener.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.effectiveVolume(), 0.4f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(source.effectiveVolume(), 0);
    // Unmuted again, so the last zero can come only from the master volume.
    source.SetMute(false);
    listener.SetVolume(0);
    EXPECT_FLOAT_EQ(source.effectiveVolume(), 0);
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedAndChangesAreReported) {
    AudioListener& listener = scene.GetSystem<AudioListener>();
    EXPECT_FLOAT_EQ(listener.volume(), 1);
    listener.SetVolume(0);
    listener.SetVolume(-2);  // clamps to 0: no change
    // Clamps to 1, which differs from the current 0 and is therefore reported as 1, not 3.
    listener.SetVolume(3);
    EXPECT_FLOAT_EQ(listener.volume(), 1);
    EXPECT_EQ(recorder->volumes, (std::vector<float>{0, 1}));
}

TEST_F(AudioSourceTest, WithoutAnOutputPlaysGoNowhere) {
    // Removes the fixture's recorder; the source keeps its playing state without an output.
    scene.GetSystem<AudioListener>().SetOutput(nullptr);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(recorder->plays.empty());
}

}  // namespace
}  // namespace engine
