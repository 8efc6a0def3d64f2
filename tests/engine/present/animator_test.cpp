/*
 * Drives an Animator through clips built from linear tweens and checks the pose it writes to the
 * object's transform. The fixture registers two one-second states, then each test plays states,
 * advances the scene and reads back the pose and playback time. Time passes through the scene
 * alone, so Play and property changes must come before the Advance meant to show them.
 */
#include "engine/present/animator.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "support/test_support.h"

namespace engine {
namespace {

// One sixteenth is exact in binary, so the quarter and half seconds used below are whole numbers
// of frames that add up without rounding. That is what allows the exact comparisons of normalised
// time.
constexpr double kFrame = 0.0625;

using testing_support::ExpectNear;

AnimationClip Slide(glm::vec3 from, glm::vec3 to, double seconds, bool loop = false) {
    AnimationClip clip;
    clip.tracks.push_back(
        AnimationTrack::Tween(TrackProperty::LocalPosition, from, to, seconds, Ease::Linear));
    clip.loop = loop;
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The members are initialised in the order of their declaration: the scene makes the paper,
    // which in turn makes the animator.
    AnimatorTest() : paper(scene.CreateObject("paper")), animator(paper.AddComponent<Animator>()) {
        animator.AddState("MovePaper", Slide({0, 0, 5}, {0, 0, 0}, 1.0));
        animator.AddState("MoveBack", Slide({0, 0, 0}, {0, 0, 5}, 1.0));
        scene.Load();
    }

    Scene scene;
    GameObject& paper;
    Animator& animator;
};

TEST_F(AnimatorTest, PlayingAStatePosesItAtOnceAndRunsItToItsEnd) {
    animator.Play("MovePaper");
    EXPECT_EQ(animator.currentStateName(), "MovePaper");
    EXPECT_TRUE(animator.IsPlaying("MovePaper"));
    // The first key is applied by Play itself, before a frame has run.
    ExpectNear(paper.transform().localPosition(), {0, 0, 5});
    scene.Advance(0.5, kFrame);
    ExpectNear(paper.transform().localPosition(), {0, 0, 2.5f});
    scene.Advance(0.5, kFrame);
    ExpectNear(paper.transform().localPosition(), {0, 0, 0});
    // A finished state stops counting as playing but stays the current one.
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.currentStateName(), "MovePaper");
}

TEST_F(AnimatorTest, AnUnknownStateIsWarnedAboutAndChangesNothing) {
    // Captured before the valid Play as well, so a warning from that call would fail the
    // comparison too.
    auto log = LogCapture::Install();
    animator.Play("MovePaper");
    animator.Play("Fly");
    EXPECT_EQ(animator.currentStateName(), "MovePaper");
    EXPECT_EQ(log->Texts(LogLevel::Warning),
              std::vector<std::string>{"Animator on paper has no state \"Fly\""});
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeJumpsThere) {
    animator.Play("MoveBack", 0, 0.5);
    ExpectNear(paper.transform().localPosition(), {0, 0, 2.5f});
    EXPECT_DOUBLE_EQ(animator.normalizedTime(), 0.5);
    // An explicit time moves even the state already current: 1.0 lands on the last key and counts
    // as finished.
    animator.Play("MoveBack", -1, 1.0);
    ExpectNear(paper.transform().localPosition(), {0, 0, 5});
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(AnimatorTest, PlayingTheStateAlreadyPlayingGoesOnButAFinishedOneStartsAgain) {
    animator.Play("MovePaper");
    scene.Advance(0.5, kFrame);
    // With no time given, a running state is left at 0.5 rather than restarted.
    animator.Play("MovePaper");
    EXPECT_DOUBLE_EQ(animator.normalizedTime(), 0.5);
    // The clock would reach 1.5 on a one-second clip, so the state has ended and the next Play
    // begins at 0.
    scene.Advance(1.0, kFrame);
    animator.Play("MovePaper");
    EXPECT_DOUBLE_EQ(animator.normalizedTime(), 0.0);
    EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroHoldsThePose) {
    animator.speed = 2;
    animator.Play("MovePaper");
    // A quarter second at speed 2 covers half of the clip.
    scene.Advance(0.25, kFrame);
    EXPECT_DOUBLE_EQ(animator.normalizedTime(), 0.5);
    animator.speed = 0;
    scene.Advance(1.0, kFrame);
    EXPECT_DOUBLE_EQ(animator.normalizedTime(), 0.5);
    EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(AnimatorTest, ALoopingStateWrapsAround) {
    animator.AddState("Swing", Slide({-1, 0, 0}, {1, 0, 0}, 1.0, true));
    animator.Play("Swing");
    // 2.25 seconds is two full loops and a quarter: x = -1 + 2 * 0.25 = -0.5.
    scene.Advance(2.25, kFrame);
    EXPECT_TRUE(animator.IsPlaying("Swing"));
    EXPECT_NEAR(animator.normalizedTime(), 0.25, 1e-9);
    ExpectNear(paper.transform().localPosition(), {-0.5f, 0, 0});
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsAndTheDefaultStatePlaysOnEnable) {
    animator.Play("MovePaper");
    animator.SetEnabled(false);
    scene.Advance(0.5, kFrame);
    EXPECT_DOUBLE_EQ(animator.normalizedTime(), 0.0);
    animator.defaultState = "MoveBack";
    // Enabling plays the default state even though MovePaper was still unfinished.
    animator.SetEnabled(true);
    EXPECT_EQ(animator.currentStateName(), "MoveBack");
    scene.Advance(1.0, kFrame);
    ExpectNear(paper.transform().localPosition(), {0, 0, 5});
}

TEST_F(AnimatorTest, TracksDriveScaleRotationAndBoundFloats) {
    // Starts outside the tween's range, so reading 0 after Play proves that the binding was called
    // at once.
    float alpha = -1;
    animator.BindFloat("alpha", [&](float a) { alpha = a; });
    AnimationClip appear;
    appear.tracks.push_back(AnimationTrack::Tween(TrackProperty::LocalScale, glm::vec3(0),
                                                  glm::vec3(1), 0.5, Ease::OutBack));
    appear.tracks.push_back(AnimationTrack::Tween(TrackProperty::LocalRotation, {0, 0, 0},
                                                  {0, 90, 0}, 0.5, Ease::Linear));
    appear.tracks.push_back(AnimationTrack::FloatTween("alpha", 0, 1, 0.5, Ease::Linear, 0.5));
    animator.AddState("Highlight appear", appear);
    animator.Play("Highlight appear");
    EXPECT_EQ(alpha, 0.0f);
    scene.Advance(0.5, kFrame);
    ExpectNear(paper.transform().localScale(), {1, 1, 1});
    ExpectNear(paper.transform().forward(), {1, 0, 0});
    EXPECT_EQ(alpha, 0.0f) << "the fade waits for its delay";
    // At 0.75 seconds the fade is 0.25 past its delay of 0.5, half of its own length.
    scene.Advance(0.25, kFrame);
    EXPECT_NEAR(alpha, 0.5f, 1e-5);
}

TEST_F(AnimatorTest, KeysChainedWithThenPlayInSequence) {
    AnimationClip nudge;
    AnimationTrack track = AnimationTrack::Tween(TrackProperty::LocalPosition, {0, 0, 0}, {1, 0, 0},
                                                 0.5, Ease::Linear);
    track.Then({1, 2, 0}, 0.5, Ease::Linear);
    nudge.tracks.push_back(track);
    animator.AddState("ShowSkip", nudge);
    animator.Play("ShowSkip");
    // The first key ends at 0.5, and the remaining 0.25 is half of the second: y goes from 0 to 1.
    scene.Advance(0.75, kFrame);
    ExpectNear(paper.transform().localPosition(), {1, 1, 0});
}

TEST_F(AnimatorTest, AHigherLayerWinsOverALowerOneOnTheSameProperty) {
    animator.Play("MovePaper", 0, 0);
    animator.Play("MoveBack", 1, 0);
    // Layer 0 alone would give z 3.75 and layer 1 gives 1.25; the result is the higher layer's
    // value, not a blend.
    scene.Advance(0.25, kFrame);
    EXPECT_EQ(animator.currentStateName(1), "MoveBack");
    ExpectNear(paper.transform().localPosition(), {0, 0, 1.25f});
}

}  // namespace
}  // namespace engine
