/*
 * Checks when a particle effect counts as playing, by stepping a real scene forward in small
 * frames and then asking the effect. Each test gets a fresh scene with one object whose effect
 * lasts 0.5 s, loaded before the test body runs. Time comes from the scene's clock, so a wait of
 * 0.45 s stops just short of the end.
 */
#include "engine/present/particle_effect.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace engine {
namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Load(); }

    Scene scene;
    GameObject& object = scene.CreateObject("burst");
    ParticleEffect& effect = object.AddComponent<ParticleEffect>(0.5);
    static constexpr double kFrame = 1.0 / 60;
};

TEST_F(ParticleEffectTest, EndsByItselfAfterItsDurationOfGameTime) {
    EXPECT_FALSE(effect.isPlaying());
    effect.Play();
    scene.Advance(0.45, kFrame);
    EXPECT_TRUE(effect.isPlaying());
    scene.Advance(0.1, kFrame);
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, GameTimeScaleStretchesIt) {
    scene.clock().SetTimeScale(0.5);
    effect.Play();
    scene.Advance(0.9, kFrame);  // 0.45 s of game time
    EXPECT_TRUE(effect.isPlaying());
    // Brings real time to 1.1 s, which is 0.55 s at half speed and so past the 0.5 s.
    scene.Advance(0.2, kFrame);
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, PlayingAgainRestarts) {
    effect.Play();
    scene.Advance(0.4, kFrame);
    effect.Play();
    EXPECT_NEAR(effect.elapsed(), 0, 1e-9);
    // This is 0.8 s after the first Play but 0.4 s after the second, so it still plays only if the
    // second one reset the elapsed time.
    scene.Advance(0.4, kFrame);
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, LoopingPlaysUntilStopped) {
    effect.SetLoop(true);
    effect.Play();
    scene.Advance(3, kFrame);
    EXPECT_TRUE(effect.isPlaying());
    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, HidingStopsItAndAHiddenEffectDoesNotPlay) {
    effect.Play();
    object.SetActive(false);
    EXPECT_FALSE(effect.isPlaying());
    effect.Play();
    EXPECT_FALSE(effect.isPlaying());
    // Without play-on-enable, showing the object again must not resume the stopped effect.
    object.SetActive(true);
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, PlayOnEnablePlaysEachTimeItIsShown) {
    effect.SetPlayOnEnable(true);
    object.SetActive(false);
    scene.Advance(1, kFrame);
    object.SetActive(true);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_DOUBLE_EQ(effect.playStartTime(), scene.clock().time());
}

TEST_F(ParticleEffectTest, FollowsItsObject) {
    effect.SetStartColor(Color::Green());
    object.transform().SetPosition({1, 0.05f, 2});
    effect.Play();
    EXPECT_EQ(effect.position(), glm::vec3(1, 0.05f, 2));
    EXPECT_EQ(effect.startColor(), Color::Green());
}

}  // namespace
}  // namespace engine
