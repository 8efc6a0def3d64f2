/*
 * Checks in which frame a routine takes its steps, and what ends it: a callback that returns
 * false, or the end of its Subscription. The fixture holds a loaded Scene and a Starter component
 * whose hooks start a routine at a chosen point inside a frame. Counting routines write frame
 * numbers into a vector owned by the test, which is then compared with the frames driven by hand.
 */
#include "engine/reactive/frame_routine_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
namespace {

// Starts a routine from one of its frame hooks when asked to.
class Starter : public Component {
public:
    std::function<void()> onFrame, onLateFrame;
    void OnFrame() override {
        // The callback is taken out before it is called, so it fires in one frame only. Left in
        // place, it would start a fresh routine in every later frame.
        if (onFrame) std::exchange(onFrame, nullptr)();
    }
    void OnLateFrame() override {
        if (onLateFrame) std::exchange(onLateFrame, nullptr)();
    }
};

class FrameRoutineRunnerTest : public ::testing::Test {
protected:
    FrameRoutineRunnerTest() : starter(scene.CreateObject("starter").AddComponent<Starter>()) {
        scene.Load();
    }

    // A routine of `steps` steps that records the frame of each.
    FrameRoutineRunner::Step Counting(int steps, std::vector<std::int64_t>& frames) {
        // Counts steps by the size of the vector, so it must start empty: with 3 steps, sizes 1
        // and 2 return true and size 3 returns false. The vector is held by reference and must
        // outlive the routine.
        return [this, steps, &frames] {
            frames.push_back(scene.clock().frameCount());
            return static_cast<int>(frames.size()) < steps;
        };
    }

    // Declared before starter, whose initializer already creates an object in it.
    Scene scene;
    Starter& starter;
};

TEST_F(FrameRoutineRunnerTest, StepsOncePerFrameUntilItReturnsFalse) {
    std::vector<std::int64_t> frames;
    Subscription routine = FrameRoutineRunner::Start(scene, Counting(3, frames));
    // Three frames more than the routine needs, so that a surplus step would show.
    for (int i = 0; i < 6; ++i) scene.Frame(1.0 / 60);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_FALSE(routine.isActive());
}

TEST_F(FrameRoutineRunnerTest, StartedDuringTheFrameHooksStepsInThatFrame) {
    std::vector<std::int64_t> frames;
    Subscription routine;
    scene.Frame(1.0 / 60);
    starter.onFrame = [&] { routine = FrameRoutineRunner::Start(scene, Counting(2, frames)); };
    scene.Frame(1.0 / 60);
    scene.Frame(1.0 / 60);
    // The start falls in frame 2 and so does the first step, so the pass over routines comes after
    // the OnFrame hooks.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(FrameRoutineRunnerTest, StartedAfterThePassStepsInTheNextFrame) {
    std::vector<std::int64_t> frames;
    Subscription routine;
    scene.Frame(1.0 / 60);
    starter.onLateFrame = [&] { routine = FrameRoutineRunner::Start(scene, Counting(2, frames)); };
    scene.Frame(1.0 / 60);
    scene.Frame(1.0 / 60);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{3, 4}));
}

TEST_F(FrameRoutineRunnerTest, RoutineStartedByARoutineWaitsForTheNextFrame) {
    std::vector<std::int64_t> inner;
    Subscription innerRoutine;
    Subscription outer = FrameRoutineRunner::Start(scene, [&] {
        innerRoutine = FrameRoutineRunner::Start(scene, Counting(1, inner));
        // Ends the outer routine after one step, so it starts a single inner one.
        return false;
    });
    scene.Frame(1.0 / 60);
    EXPECT_TRUE(inner.empty());
    scene.Frame(1.0 / 60);
    EXPECT_EQ(inner, std::vector<std::int64_t>{2});
}

TEST_F(FrameRoutineRunnerTest, EndsWithItsSubscription) {
    std::vector<std::int64_t> frames;
    Subscription routine = FrameRoutineRunner::Start(scene, Counting(10, frames));
    scene.Frame(1.0 / 60);
    routine.Unsubscribe();
    scene.Frame(1.0 / 60);
    EXPECT_EQ(frames, std::vector<std::int64_t>{1});
}

TEST_F(FrameRoutineRunnerTest, RoutinesStepInStartOrderAndMayStopEachOther) {
    std::vector<char> calls;
    Subscription second;
    Subscription first = FrameRoutineRunner::Start(scene, [&] {
        calls.push_back('a');
        // In frame 2 the third call makes the size 3, so the second routine is ended just before
        // its turn and no further 'b' follows.
        if (calls.size() > 2) second.Unsubscribe();
        return true;
    });
    second = FrameRoutineRunner::Start(scene, [&] {
        calls.push_back('b');
        return true;
    });
    for (int i = 0; i < 3; ++i) scene.Frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'a', 'a'}));
}

TEST_F(FrameRoutineRunnerTest, FinishedRoutinesLeaveTheBagAsItFills) {
    SubscriptionBag bag;
    std::vector<std::int64_t> frames;
    for (int i = 0; i < 5; ++i) {
        bag.Add(FrameRoutineRunner::Start(scene, Counting(1, frames)));
        scene.Frame(1.0 / 60);
    }
    EXPECT_EQ(frames.size(), 5u);
    // The fifth routine has ended too, but it stays until another Add sweeps it out.
    EXPECT_EQ(bag.size(), 1u);
}

}  // namespace
}  // namespace engine
