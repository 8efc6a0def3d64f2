/*
 * Runs tweens on a scene's objects and on plain floats, and checks where the value stands at
 * chosen moments. A tween is started through the scene's tween system, shaped by chained setters,
 * and then driven by advancing the scene frame by frame. The returned handle tells whether it is
 * still running and can end it early. Completion callbacks set flags or record times, so the tests
 * can tell a tween that finished from one that was merely dropped.
 */
#include "engine/present/tween_system.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/test_support.h"

namespace engine {
namespace {

// One sixteenth of a second is exact in binary, so sums of frames carry no rounding error: 0.5 s
// is exactly eight frames.
constexpr double kFrame = 0.0625;

using testing_support::ExpectNear;

class TweenSystemTest : public ::testing::Test {
protected:
    // The scene is declared before the two references, so it is already built when they are taken
    // from it. Moving it below them would break this.
    TweenSystemTest() : tweens(scene.GetSystem<TweenSystem>()), box(scene.CreateObject("box")) {
        scene.Load();
    }

    Scene scene;
    TweenSystem& tweens;
    GameObject& box;
};

TEST_F(TweenSystemTest, AMoveFollowsItsEaseAndEndsExactlyOnTheTarget) {
    bool done = false;
    auto move = tweens.Move(box, {8, 0, 0}, 1.0).SetEase(Ease::Linear).OnComplete([&] {
        // Shows that the callback ran at all. Without the flag, the position check below could be
        // skipped unnoticed.
        done = true;
        ExpectNear(box.transform().position(), {8, 0, 0});
    });
    scene.Advance(0.5, kFrame);
    ExpectNear(box.transform().position(), {4, 0, 0});
    EXPECT_TRUE(move.alive());
    scene.Advance(0.5, kFrame);
    EXPECT_TRUE(done);
    EXPECT_FALSE(move.alive());
}

// Starts a shrink from inside its frame hook, as a panel's button would.
class Shrinker : public Component {
public:
    // Negative means not yet. OnFrame also uses madeAt to start the shrink only once.
    double madeAt = -1, endedAt = -1;
    void OnFrame() override {
        if (madeAt >= 0) return;
        madeAt = time().time();
        scene().GetSystem<TweenSystem>().Scale(gameObject(), 0.0f, 3.0).OnComplete([this] {
            endedAt = time().time();
        });
    }
};

TEST_F(TweenSystemTest, ATweenMadeDuringAFrameEndsItsDurationOfGameTimeLater) {
    auto& shrinker = box.AddComponent<Shrinker>();
    scene.Advance(4.0, 1.0 / 60);
    // If the tween were also charged with the frame in which it was made, it would end about
    // 0.0167 s early, far outside this tolerance.
    EXPECT_NEAR(shrinker.endedAt - shrinker.madeAt, 3.0, 1e-6);
}

TEST_F(TweenSystemTest, LocalMoveScaleAndRotateDriveTheLocalTransform) {
    GameObject& parent = scene.CreateObject("parent");
    // With the parent at 100, a move wrongly made in world space would leave the local x at -99
    // instead of 1.
    parent.transform().SetPosition({100, 0, 0});
    box.SetParent(&parent, false);
    glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    tweens.MoveLocal(box, {1, 0, 0}, 0.5);
    tweens.Scale(box, glm::vec3(2, 3, 4), 0.5);
    tweens.Rotate(box, turned, 0.5);
    scene.Advance(0.5, kFrame);
    ExpectNear(box.transform().localPosition(), {1, 0, 0});
    ExpectNear(box.transform().localScale(), {2, 3, 4});
    ExpectNear(box.transform().forward(), turned * glm::vec3(0, 0, 1));
}

TEST_F(TweenSystemTest, ADelayedTweenStartsFromWhereTheValueStandsWhenTheDelayEnds) {
    tweens.Move(box, {10, 0, 0}, 1.0).SetEase(Ease::Linear).SetDelay(0.5);
    scene.Advance(0.25, kFrame);
    ExpectNear(box.transform().position(), {0, 0, 0});
    box.transform().SetPosition({6, 0, 0});
    // The first 0.25 s uses up the delay and the other 0.5 s is half the move. From 6 to 10 that
    // gives 8; a start value taken when the tween was made would give 5.
    scene.Advance(0.25 + 0.5, kFrame);
    ExpectNear(box.transform().position(), {8, 0, 0});
}

TEST_F(TweenSystemTest, AYoyoOfTwoLoopsEndsWhereItBegan) {
    // The blink of a label: to 0 over 0.3 s and back.
    float alpha = 1;
    bool done = false;
    tweens.Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad)
        .OnComplete([&] { done = true; });
    scene.Advance(0.3, 0.05);
    EXPECT_NEAR(alpha, 0.0f, 1e-5);
    // Halfway through the second loop, InOutQuad stands at one half, so alpha is back up to 0.5.
    scene.Advance(0.15, 0.05);
    EXPECT_NEAR(alpha, 0.5f, 1e-5);
    scene.Advance(0.15, 0.05);
    EXPECT_TRUE(done);
    EXPECT_EQ(alpha, 1.0f);
}

TEST_F(TweenSystemTest, RestartLoopsJumpBackToTheStart) {
    float value = 0;
    tweens.Value(0, 4, 1.0, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart);
    // This is a quarter of the way into the second loop, so the value is 0.25 * 4 = 1.
    scene.Advance(1.25, kFrame);
    EXPECT_NEAR(value, 1.0f, 1e-5);
    scene.Advance(2.0, kFrame);
    EXPECT_EQ(value, 4.0f);
}

TEST_F(TweenSystemTest, InfiniteLoopsRunUntilKilled) {
    float value = 0;
    bool completed = false;
    auto spin = tweens.Value(0, 1, 0.5, [&](float v) { value = v; })
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnComplete([&] { completed = true; });
    // Covers forty loops of 0.5 s. The plain Kill below then leaves the value where it is and does
    // not call OnComplete.
    scene.Advance(20.0, 0.25);
    EXPECT_TRUE(spin.alive());
    spin.Kill();
    EXPECT_FALSE(spin.alive());
    float stoppedAt = value;
    scene.Advance(1.0, 0.25);
    EXPECT_EQ(value, stoppedAt);
    EXPECT_FALSE(completed);
}

TEST_F(TweenSystemTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
    bool completed = false;
    auto move = tweens.Move(box, {3, 0, 0}, 10.0).SetDelay(5).OnComplete([&] { completed = true; });
    // One frame is far less than the 5 s delay, so Complete must also work on a tween that has not
    // begun to move.
    scene.Frame(kFrame);
    move.Complete();
    ExpectNear(box.transform().position(), {3, 0, 0});
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenSystemTest, ATweenOnADestroyedObjectEndsQuietly) {
    bool completed = false;
    auto move = tweens.Move(box, {3, 0, 0}, 1.0).OnComplete([&] { completed = true; });
    scene.Frame(kFrame);
    scene.Destroy(box);
    scene.Advance(2.0, kFrame);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.alive());
    move.Kill(true);  // harmless on an ended tween
    EXPECT_FALSE(completed);
}

TEST_F(TweenSystemTest, AFloatTweenLinkedToAnObjectEndsWithIt) {
    float alpha = 1;
    auto fade =
        tweens.Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0).SetLink(box);
    // The getter and setter name no object, so SetLink is the only tie to the box. It is destroyed
    // before a frame runs, hence alpha keeps its 1.
    scene.Destroy(box);
    scene.Advance(2.0, kFrame);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_FALSE(fade.alive());
}

TEST_F(TweenSystemTest, UnscaledTweensRunThroughATimeScaleOfZero) {
    float scaled = 0, unscaled = 0;
    tweens.Value(0, 1, 1.0, [&](float v) { scaled = v; });
    tweens.Value(0, 1, 1.0, [&](float v) { unscaled = v; }).SetUnscaled();
    scene.clock().SetTimeScale(0);
    scene.Advance(2.0, kFrame);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenSystemTest, ACompletionMayStartTheNextTween) {
    // A star flies to the counter, then shrinks away.
    tweens.Move(box, {0, 5, 0}, 0.3).SetEase(Ease::OutSine).OnComplete([&] {
        tweens.Scale(box, 0.0f, 0.5);
    });
    // Five frames, just past the 0.3 s. The shrink made in the callback must not have moved yet,
    // so the scale is still 1.
    scene.Advance(0.3125, kFrame);
    ExpectNear(box.transform().position(), {0, 5, 0});
    ExpectNear(box.transform().localScale(), {1, 1, 1});
    scene.Advance(0.5, kFrame);
    ExpectNear(box.transform().localScale(), {0, 0, 0});
}

TEST_F(TweenSystemTest, KillTweensOfEndsOnlyThatObjectsTweens) {
    GameObject& child = scene.CreateObject("child", &box);
    GameObject& other = scene.CreateObject("other");
    tweens.Move(box, {1, 0, 0}, 1.0);
    tweens.Move(child, {1, 0, 0}, 1.0);
    tweens.Move(other, {1, 0, 0}, 1.0);
    // Without the second argument the child's tween survives, leaving two. Passing true below ends
    // the child's as well, and only the unrelated object's remains.
    tweens.KillTweensOf(box);
    EXPECT_EQ(tweens.activeCount(), 2u);
    tweens.KillTweensOf(box, true);
    EXPECT_EQ(tweens.activeCount(), 1u);
}

}  // namespace
}  // namespace engine
