/*
 * Checks which sound the player starts for a clip and how it follows a source's volume, mute, stop
 * and end. The fixture connects a real scene's audio output to the player, so source calls arrive
 * as they would in the game, while some tests call Play directly. Sound is rendered by hand from
 * the mixer and compared sample by sample, and game time moves only through the scene, so the two
 * can be advanced separately.
 */
#include "app/desktop/clip_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/present/audio_listener.h"
#include "engine/present/audio_source.h"
#include "engine/scene/scene.h"
#include "game/shared/sound_clips.h"

namespace app {
namespace {

constexpr int kRate = 16000;
constexpr double kFrame = 1.0 / 60;

struct ClipPlayerTest : ::testing::Test {
    // Installed before the player is built, because members are initialized in the order they are
    // declared; TearDown removes it again.
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    ClipPlayer player{kRate, 7};
    engine::Scene scene;
    // This reference and the one below point into the scene, so the scene has to be declared
    // before them.
    engine::GameObject& object = scene.CreateObject("dispenser");
    engine::AudioSource& source =
        object.AddComponent<engine::AudioSource>(game::SoundClips::kWrongBead.Make());

    ClipPlayerTest() {
        // The source reports to the player, as it does through the window's output.
        struct Forward : engine::AudioOutput {
            ClipPlayer& to;
            explicit Forward(ClipPlayer& player) : to(player) {}
            void Play(const engine::SoundPlay& play) override { to.Play(play); }
            void Stop(std::uint64_t source) override { to.Stop(source); }
        };
        scene.GetSystem<engine::AudioListener>().SetOutput(std::make_shared<Forward>(player));
        scene.Load();
    }
    void TearDown() override { log->Uninstall(); }

    // Each call moves the mixer on, so calls continue one another: after Render(100), index 50 of
    // the next result is sample 150 of the sound.
    std::vector<float> Render(int frames) {
        std::vector<float> out(frames);
        player.mixer().Render(out.data(), frames);
        return out;
    }
    static engine::SoundPlay PlayOf(const std::string& clip, std::uint64_t source) {
        return engine::SoundPlay{source, {}, clip, 0.1};
    }
    const std::vector<float>& Buzz() const {
        return *player.SoundsOf(std::string(game::SoundClips::kWrongBead.name)).front();
    }
};

TEST_F(ClipPlayerTest, EveryClipOfTheGameHasItsOwnSound) {
    for (const game::SoundClip& clip : game::SoundClips::kAll) {
        const auto& sounds = player.SoundsOf(std::string(clip.name));
        ASSERT_FALSE(sounds.empty()) << clip.name;
        // Compares which sound it is, not its samples: the click is the fallback for clips without
        // a sound of their own.
        EXPECT_NE(sounds.front(), player.click());
    }
}

TEST_F(ClipPlayerTest, AClipWithoutItsOwnSoundPlaysTheClickAndIsLoggedOnce) {
    player.Play(PlayOf("Mystery", 1));
    // Rendering exactly the click's length lets the whole buffers be compared, sizes included.
    std::vector<float> out = Render(int(player.click()->size()));
    EXPECT_EQ(out, *player.click());
    player.Play(PlayOf("Mystery", 2));
    // Two plays from different sources must leave exactly one warning.
    EXPECT_EQ(log->Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"No sound is made for the clip \"Mystery\": it plays a click"});
}

TEST_F(ClipPlayerTest, BeadsPickAmongThePitchesTheSameWayForTheSameSeed) {
    auto picks = [](std::uint32_t seed) {
        ClipPlayer beads(kRate, seed);
        const auto& sounds = beads.SoundsOf(std::string(game::SoundClips::kBeadLaid.name));
        std::vector<int> picked;
        for (int i = 0; i < 30; ++i) {
            beads.Play(PlayOf(std::string(game::SoundClips::kBeadLaid.name), 5));
            std::vector<float> out(40);
            beads.mixer().Render(out.data(), 40);
            // The pitch that was picked is recognized by its first 40 samples, which must match
            // the output exactly.
            for (int v = 0; v < int(sounds.size()); ++v)
                if (std::equal(out.begin(), out.end(), sounds[v]->begin())) picked.push_back(v);
            // A stopped sound fades out over some frames. They are rendered away here, since a
            // leftover tail would mix into the next play and its samples would match no pitch.
            beads.Stop(5);
            std::vector<float> fade(beads.mixer().fadeFrames());
            beads.mixer().Render(fade.data(), int(fade.size()));
        }
        return picked;
    };
    std::vector<int> first = picks(3);
    // Each of the 30 plays should add one match; a play that matches no pitch would leave the list
    // short.
    ASSERT_EQ(first.size(), 30u) << "each play is one of the pitches";
    EXPECT_GE(std::set<int>(first.begin(), first.end()).size(), 3u);
    // A new player with the same seed must repeat the whole sequence, not just use the same set of
    // pitches.
    EXPECT_EQ(picks(3), first);
}

TEST_F(ClipPlayerTest, APlayingSourcesVolumeAndMuteReachItsSoundEachUpdate) {
    source.Play();
    std::vector<float> out = Render(100);
    EXPECT_FLOAT_EQ(out[50], Buzz()[50]);
    source.SetVolume(0.5f);
    player.Update();
    out = Render(100);
    // The first 100 samples are already rendered, so index 50 is now sample 150, at half volume.
    EXPECT_FLOAT_EQ(out[50], 0.5f * Buzz()[150]);
    source.SetMute(true);
    player.Update();
    for (float sample : Render(100)) EXPECT_EQ(sample, 0.0f);
    // Muting silences the sound but does not end it, so the source is still followed.
    EXPECT_EQ(player.followed(), 1u);
}

TEST_F(ClipPlayerTest, ASourceThatIsGoneIsSilencedAndOneThatRanOutIsLetGo) {
    source.Play();
    Render(10);
    // Game time passes the clip's end although the mixer has rendered only 10 frames, so letting
    // go depends on the game's clock and not on how much was heard.
    scene.Advance(game::SoundClips::kWrongBead.seconds + kFrame, kFrame);
    player.Update();
    EXPECT_EQ(player.followed(), 0u) << "ran out in game time";

    source.Play();
    scene.Destroy(object);
    scene.Advance(kFrame, kFrame);
    player.Update();
    // The destroyed source's sound fades out first; only after those frames must the mixer hold no
    // plays.
    Render(player.mixer().fadeFrames() + 1);
    EXPECT_EQ(player.mixer().playCount(), 0);
    for (float sample : Render(50)) EXPECT_EQ(sample, 0.0f);
}

TEST_F(ClipPlayerTest, StopSilencesTheSourcesSound) {
    source.Play();
    Render(10);
    source.Stop();
    Render(player.mixer().fadeFrames());
    EXPECT_EQ(player.mixer().playCount(), 0);
    // Update is not called in this test, so Stop alone has to make the player let go of the
    // source.
    EXPECT_EQ(player.followed(), 0u);
}

}  // namespace
}  // namespace app
