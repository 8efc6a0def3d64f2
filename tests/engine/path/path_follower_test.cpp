/*
 * Drives a follower along simple paths and checks where it stands, what its moves return and which
 * callbacks fire. Tests either place it by percent and move it by a distance directly, or switch
 * following on and let scene frames move it. Most paths are straight with round lengths, so the
 * expected percents can be worked out by hand. The last test overrides the per-frame distance in a
 * derived follower.
 */
#include "engine/path/path_follower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "support/test_support.h"

namespace engine {
namespace {

constexpr double kFrame = 0.0625;  // exact in binary, so sums of frames are exact

using testing_support::ExpectNear;

// Sets up a path of 10 units along x, so percent p lies at x = 10p. Following is switched off
// before the scene loads, so frames leave the follower alone until a test turns it on. The scene
// owns the follower; the raw pointer is valid only as long as the scene keeps the object.
class PathFollowerTest : public ::testing::Test {
protected:
    PathFollowerTest() {
        path = std::make_shared<Path>(std::vector<glm::vec3>{{0, 0, 0}, {10, 0, 0}});
        follower = &scene.CreateObject("rider").AddComponent<PathFollower>();
        follower->follow = false;
        follower->SetPath(path);
        scene.Load();
    }

    Scene scene;
    std::shared_ptr<Path> path;
    PathFollower* follower;
};

TEST_F(PathFollowerTest, SetPercentPutsTheObjectThereAndFiresTriggersOnlyWhenAsked) {
    int passes = 0;
    path->AddTrigger({0.5, PathTriggerWhen::Both, "middle", [&](const PathPass&) { ++passes; }});
    follower->SetPercent(0.8, false);
    ExpectNear(follower->transform().position(), {8, 0, 0});
    EXPECT_EQ(follower->result().percent, 0.8);
    EXPECT_EQ(passes, 0);
    // Going from 0.8 back to 0.2 crosses the trigger at 0.5, so the one pass comes from this call
    // alone.
    follower->SetPercent(0.2, true);
    EXPECT_EQ(passes, 1);
}

TEST_F(PathFollowerTest, ANewPathKeepsThePercentAndMovesTheObjectOntoIt) {
    follower->SetPercent(0.5);
    // The new path runs from z = 4 to z = 8, so the kept 0.5 means z = 6. The object moves at
    // once, without a frame.
    follower->SetPath(std::make_shared<Path>(std::vector<glm::vec3>{{0, 0, 4}, {0, 0, 8}}));
    EXPECT_EQ(follower->percent(), 0.5);
    ExpectNear(follower->transform().position(), {0, 0, 6});
}

TEST_F(PathFollowerTest, FollowsAtFollowSpeedFromItsStartPercent) {
    follower->startPercent = 0.1;
    follower->followSpeed = 2;  // units per second
    follower->follow = true;
    // Sixteen frames of 0.0625 s at 2 units per second cover 2 units, which is 0.2 of the path, on
    // top of the start at 0.1.
    scene.Advance(1.0, kFrame);
    // The first run places it at the start and then moves that frame too.
    EXPECT_NEAR(follower->percent(), 0.3, 1e-12);
    ExpectNear(follower->transform().position(), {3, 0, 0});
}

TEST_F(PathFollowerTest, DoesNothingWhileFollowIsOff) {
    follower->SetPercent(0.4);
    scene.Advance(1.0, kFrame);
    EXPECT_EQ(follower->percent(), 0.4);
    // Neither placing by hand nor frames with following off count as a start.
    EXPECT_FALSE(follower->started());
}

TEST_F(PathFollowerTest, PlacementBeforeTheFirstRunIsNotUndoneByIt) {
    follower->startPercent = 0;
    follower->SetPercent(0.6);
    // With no speed, a change of percent could only come from the first run placing it at
    // startPercent.
    follower->followSpeed = 0;
    follower->follow = true;
    scene.Frame(kFrame);
    EXPECT_EQ(follower->percent(), 0.6);
}

TEST_F(PathFollowerTest, RestartPlacesAtOnceAndTheNextRunStartsFromThere) {
    follower->SetPercent(0.9);
    follower->follow = true;
    follower->followSpeed = 0;
    scene.Frame(kFrame);
    // Restart moves the object to the given percent right away but clears the started state; the
    // next frame sets it again.
    follower->Restart(0);
    EXPECT_FALSE(follower->started());
    ExpectNear(follower->transform().position(), {0, 0, 0});
    scene.Frame(kFrame);
    EXPECT_TRUE(follower->started());
    EXPECT_EQ(follower->percent(), 0.0);
}

TEST_F(PathFollowerTest, TimeModeRunsTheWholePathInFollowDuration) {
    follower->followMode = FollowMode::Time;
    follower->followDuration = 4;
    follower->follow = true;
    // One second out of a duration of four covers a quarter of the path, whatever its length.
    scene.Advance(1.0, kFrame);
    EXPECT_NEAR(follower->percent(), 0.25, 1e-12);
}

TEST_F(PathFollowerTest, DefaultWrapStopsAtTheEndAndReportsItOnce) {
    int ends = 0;
    follower->onEndReached = [&] { ++ends; };
    follower->SetPercent(0.85);
    // From 8.5 units only 1.5 remain, and the return value is the distance really covered, not the
    // 4 asked for. The second call starts on the end, moves nothing and must not report the end
    // again.
    EXPECT_NEAR(follower->Advance(4), 1.5, 1e-9);
    EXPECT_EQ(follower->percent(), 1.0);
    EXPECT_EQ(follower->Advance(4), 0.0);
    EXPECT_EQ(follower->percent(), 1.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(PathFollowerTest, BackwardTravelReportsTheBeginning) {
    int beginnings = 0;
    follower->onBeginningReached = [&] { ++beginnings; };
    follower->direction = PathDirection::Backward;
    follower->SetPercent(0.1);
    follower->Advance(5);
    EXPECT_EQ(follower->percent(), 0.0);
    EXPECT_EQ(beginnings, 1);
}

TEST_F(PathFollowerTest, LoopCarriesTheRemainderOnFromTheOtherEnd) {
    follower->wrapMode = PathWrapMode::Loop;
    follower->SetPercent(0.9);
    // One unit reaches the end and the other two count from the beginning, giving 0.2. The wrap
    // loses no distance, so all 3 units are returned.
    EXPECT_NEAR(follower->Advance(3), 3.0, 1e-9);
    EXPECT_NEAR(follower->percent(), 0.2, 1e-12);
    EXPECT_EQ(follower->direction, PathDirection::Forward);
}

TEST_F(PathFollowerTest, PingPongTurnsAndTravelsTheRemainderBack) {
    follower->wrapMode = PathWrapMode::PingPong;
    follower->SetPercent(0.9);
    // One unit reaches the end and two come back from it, giving 0.8. The follower's own direction
    // is changed, so later moves continue backward.
    follower->Advance(3);
    EXPECT_NEAR(follower->percent(), 0.8, 1e-12);
    EXPECT_EQ(follower->direction, PathDirection::Backward);
}

TEST_F(PathFollowerTest, TheClipRangeActsAsTheEnds) {
    follower->clipFrom = 0.2;
    follower->clipTo = 0.6;
    // Placement is clamped to the range as well, so 0.9 becomes 0.6. Moving 10 units backward from
    // there stops at 0.2 instead of 0.
    follower->SetPercent(0.9);
    EXPECT_EQ(follower->percent(), 0.6);
    EXPECT_EQ(follower->ClipPercent(0.1), 0.2);
    follower->direction = PathDirection::Backward;
    follower->Advance(10);
    EXPECT_EQ(follower->percent(), 0.2);
}

TEST_F(PathFollowerTest, SteppingFiresEachTriggerOncePerPassInEitherDirection) {
    std::vector<std::string> fired;
    // The callbacks run after this loop has ended, so they hold `at` by value; the list and the
    // fixture outlive them and are held by reference.
    for (double at : {0.25, 0.5, 0.75})
        path->AddTrigger(
            {at, PathTriggerWhen::Both, std::to_string(at), [&, at](const PathPass& pass) {
                 fired.push_back(std::to_string(at) +
                                 (pass.direction == PathDirection::Forward ? "+" : "-"));
                 EXPECT_EQ(pass.passer, &follower->gameObject());
             }});
    follower->SetPercent(0);
    // Eight steps of 1.25 cover all 10 units. A step that arrives on a trigger fires it and the
    // step that leaves must not, in both directions.
    for (int i = 0; i < 8; ++i) follower->Advance(1.25);  // lands on 0.25 and 0.75 exactly
    follower->direction = PathDirection::Backward;
    for (int i = 0; i < 8; ++i) follower->Advance(1.25);
    std::vector<std::string> expected = {"0.250000+", "0.500000+", "0.750000+",
                                         "0.750000-", "0.500000-", "0.250000-"};
    EXPECT_EQ(fired, expected);
}

TEST_F(PathFollowerTest, NodesAreReportedWhenPassed) {
    follower->SetPath(
        std::make_shared<Path>(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    std::vector<std::size_t> nodes;
    // Node 0 is where the travel starts, so it is not passed, and 2.5 units stop short of node 3.
    // Nodes 1 and 2 remain.
    follower->onNodePassed = [&](const PathPass& pass) { nodes.push_back(pass.index); };
    follower->SetPercent(0);
    follower->Advance(2.5);
    EXPECT_EQ(nodes, (std::vector<std::size_t>{1, 2}));
}

TEST_F(PathFollowerTest, FacesAlongThePathWithTheRotationOffset) {
    follower->SetPath(std::make_shared<Path>(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}}));
    follower->SetPercent(0.5);
    ExpectNear(follower->transform().forward(), {1, 0, 0});
    follower->rotationOffset = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    // The same percent is set again so that the object is placed anew, now with the offset; half a
    // turn about y flips the facing.
    follower->SetPercent(0.5);
    ExpectNear(follower->transform().forward(), {-1, 0, 0});
    follower->applyRotation = false;
    // The identity rotation faces +z. If placement still applied rotation, the next call would
    // turn the object back along the x axis.
    follower->transform().SetRotation(glm::quat(1, 0, 0, 0));
    follower->SetPercent(0.25);
    ExpectNear(follower->transform().forward(), {0, 0, 1});
}

// A follower that goes one fixed step per frame, the shape of a stepping dispenser.
class OneStepPerFrame : public PathFollower {
public:
    std::vector<double> asked;
    // Records the distance asked for before advancing, so the list holds the full step even where
    // the path end cuts the move short.
    void Move(double distance) override {
        asked.push_back(distance);
        Advance(distance);
    }

protected:
    // Ignores the frame time, so followSpeed here is a distance per frame rather than per second.
    double FrameDistance(double) const override { return followSpeed; }
};

TEST(PathFollowerSteppingTest, ADerivedFollowerCanTurnTheFrameStepIntoFixedSteps) {
    Scene scene;
    auto& stepper = scene.CreateObject("dispenser").AddComponent<OneStepPerFrame>();
    std::vector<glm::vec3> pins{{0, 0, 0}, {0.25f, 0, 0}, {0.5f, 0, 0}};
    stepper.SetPath(std::make_shared<Path>(pins));
    stepper.startPercent = 1.0;
    stepper.direction = PathDirection::Backward;
    stepper.followSpeed = 0.25;
    // The first frame places the follower on the last pin and also steps, so it ends on the middle
    // pin. The second frame reaches the first pin and the third has nowhere to go, yet it still
    // asks for 0.25.
    scene.Frame(1.0 / 60);
    ExpectNear(stepper.transform().position(), pins[1]);
    scene.Frame(1.0 / 60);
    scene.Frame(1.0 / 60);
    ExpectNear(stepper.transform().position(), pins[0]);
    EXPECT_EQ(stepper.asked, (std::vector<double>{0.25, 0.25, 0.25}));
}

}  // namespace
}  // namespace engine
