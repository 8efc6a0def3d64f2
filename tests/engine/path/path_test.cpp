/*
 * Checks the geometry of a path and travel along it: percents are shares of arc length, positions
 * and tangents are read from a percent, and travel turns a percent and a distance into a new
 * percent. Travel itself only reports where it ends; the marks between two percents are asked for
 * separately. Small hand-made paths give exact expectations, and a pin layout shows that many
 * small steps do not drift.
 */
#include "engine/path/path.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_support.h"

namespace engine {
namespace {

// A board-like route: rows of pins 0.25 apart, walked in serpentine order.
std::vector<glm::vec3> SerpentineNodes(int width, int height) {
    std::vector<glm::vec3> nodes;
    for (int row = 0; row < height; ++row)
        for (int i = 0; i < width; ++i) {
            // Odd rows run backward, so the route goes on from the pin nearest the one before.
            // With width 5, row 0 ends in column 4 and row 1 starts there, which keeps all
            // neighbouring nodes 0.25 apart.
            int column = row % 2 == 0 ? i : width - 1 - i;
            nodes.emplace_back(0.25f * column, 0.0f, -0.25f * row);
        }
    return nodes;
}

using testing_support::ExpectNear;

TEST(PathTest, MeasuresByArcLengthSoEqualPercentStepsAreEqualDistances) {
    // The legs measure 1 and 3, so the corner lies at 1/4 rather than halfway. Percent 0.5 is
    // distance 2, one unit into the second leg.
    Path path({{0, 0, 0}, {1, 0, 0}, {1, 0, 3}});  // a short leg, then a long one
    EXPECT_DOUBLE_EQ(path.length(), 4.0);
    EXPECT_DOUBLE_EQ(path.NodePercent(1), 0.25);
    ExpectNear(path.Evaluate(0.125), {0.5f, 0, 0});
    ExpectNear(path.Evaluate(0.5), {1, 0, 1});
    ExpectNear(path.Evaluate(1.0), {1, 0, 3});
    EXPECT_DOUBLE_EQ(path.PercentAt(path.DistanceAt(0.7)), 0.7);
}

TEST(PathTest, EvaluationOutsideZeroToOneStaysAtTheEnds) {
    Path path({{0, 0, 0}, {2, 0, 0}});
    ExpectNear(path.Evaluate(-0.5), {0, 0, 0});
    ExpectNear(path.Evaluate(1.5), {2, 0, 0});
}

TEST(PathTest, TangentPointsAlongTheSegmentLeavingThePoint) {
    Path path({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    ExpectNear(path.Tangent(0.25), {1, 0, 0});
    ExpectNear(path.Tangent(0.5), {0, 0, 1});  // at the corner node: the leaving segment
    // No segment leaves the last node, so the one arriving there gives the direction.
    ExpectNear(path.Tangent(1.0), {0, 0, 1});
}

TEST(PathTest, DegeneratePathsEvaluateAndTravelNowhere) {
    Path empty;
    // Without nodes the position is the origin, and a single node answers for any percent.
    ExpectNear(empty.Evaluate(0.5), {0, 0, 0});
    EXPECT_DOUBLE_EQ(empty.Travel(0.5, 1.0, PathDirection::Forward).moved, 0.0);

    Path single({{3, 1, 2}});
    ExpectNear(single.Evaluate(0.7), {3, 1, 2});

    Path repeated({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    ExpectNear(repeated.Evaluate(1.0), {1, 0, 0});
    // The last segment has no length and so no direction; the tangent has to come from the one
    // before it.
    ExpectNear(repeated.Tangent(1.0), {1, 0, 0});
}

// One travel with its expected result. `moved` is the distance covered and is not negative, even
// where the distance asked for is. An empty range stands for the whole path.
struct TravelCase {
    const char* label;
    double from;
    double distance;
    PathDirection direction;
    PercentRange range;
    double percent;
    double moved;
    bool hitEnd;
};

TEST(PathTest, TravelStopsAtTheEndsAndReportsTheDistanceCovered) {
    Path path({{0, 0, 0}, {10, 0, 0}});  // length 10: percent = distance / 10
    // Landing exactly on an end counts as hitting it, and so does trying to go on from there. A
    // start outside the range is first clamped, and that jump is not part of `moved`: from 0.1
    // with the range 0.2 to 0.6, one unit gives 0.3 and a moved distance of 1.
    const TravelCase cases[] = {
        {"inside, forward", 0.2, 3, PathDirection::Forward, {}, 0.5, 3, false},
        {"inside, backward", 0.5, 3, PathDirection::Backward, {}, 0.2, 3, false},
        {"overshoots the far end", 0.8, 5, PathDirection::Forward, {}, 1.0, 2, true},
        {"overshoots the near end", 0.3, 5, PathDirection::Backward, {}, 0.0, 3, true},
        {"lands exactly on the end", 0.75, 2.5, PathDirection::Forward, {}, 1.0, 2.5, true},
        {"already at the end", 1.0, 1, PathDirection::Forward, {}, 1.0, 0, true},
        {"negative distance turns back", 0.5, -2, PathDirection::Forward, {}, 0.3, 2, false},
        {"from outside is clamped in", 1.7, 1, PathDirection::Backward, {}, 0.9, 1, false},
        {"stops at the clip range", 0.5, 4, PathDirection::Forward, {0.2, 0.6}, 0.6, 1, true},
        {"clipped start", 0.1, 1, PathDirection::Forward, {0.2, 0.6}, 0.3, 1, false},
    };
    for (const TravelCase& c : cases) {
        SCOPED_TRACE(c.label);
        PathTravel travel = path.Travel(c.from, c.distance, c.direction, c.range);
        EXPECT_NEAR(travel.percent, c.percent, 1e-12);
        EXPECT_NEAR(travel.moved, c.moved, 1e-12);
        EXPECT_EQ(travel.hitEnd, c.hitEnd);
    }
}

TEST(PathTest, StepsOfOnePinFromTheEndLandOnEveryPinAndStopAtTheStart) {
    std::vector<glm::vec3> nodes = SerpentineNodes(5, 4);
    Path path(nodes);
    double percent = 1.0;
    // The travel starts on the last of the 20 pins, so the first step should land on pin 18, and
    // 19 steps reach pin 0. Each step starts from the percent the previous one returned, so
    // rounding errors could add up.
    for (int pin = static_cast<int>(nodes.size()) - 2; pin >= 0; --pin) {
        PathTravel step = path.Travel(percent, 0.25, PathDirection::Backward);
        percent = step.percent;
        SCOPED_TRACE(pin);
        ExpectNear(path.Evaluate(percent), nodes[static_cast<std::size_t>(pin)]);
        EXPECT_NEAR(step.moved, 0.25, 1e-9);
    }
    // Compared exactly: a tiny remainder left by the steps would let the next travel move again
    // instead of reporting 0.
    EXPECT_EQ(percent, 0.0);
    PathTravel beyond = path.Travel(percent, 0.25, PathDirection::Backward);
    EXPECT_EQ(beyond.percent, 0.0);
    EXPECT_EQ(beyond.moved, 0.0);
}

TEST(PathTest, ATriggerIsPassedOnArrivalAndNotAgainOnLeaving) {
    Path path(SerpentineNodes(4, 1));  // length 0.75, a pin every third of it
    // One third has no exact binary form, so the arrival may be computed slightly before or after
    // the trigger. It must still count once, on arrival.
    path.AddTrigger({1.0 / 3.0, PathTriggerWhen::Both, "second pin", nullptr});
    double percent = 0;
    int passes = 0;
    for (int step = 0; step < 3; ++step) {
        double next = path.Travel(percent, 0.25, PathDirection::Forward).percent;
        for (const PathMark& mark : path.MarksPassed(percent, next))
            if (mark.kind == PathMark::Kind::Trigger) ++passes;
        // The total alone could not show when the trigger fired: one pass on leaving would give
        // the same sum.
        if (step == 0) {
            EXPECT_EQ(passes, 1) << "fired when the step arrived on it";
        }
        percent = next;
    }
    EXPECT_EQ(passes, 1);
}

TEST(PathTest, MarksComeInTravelOrderFilteredByDirection) {
    Path path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    path.AddTrigger({0.25, PathTriggerWhen::Forward, "a", nullptr});
    path.AddTrigger({0.75, PathTriggerWhen::Backward, "b", nullptr});
    path.AddTrigger({0.5, PathTriggerWhen::Both, "c", nullptr});

    // Node 1 and trigger c share 0.5, and the node comes first. Trigger b is left out because it
    // works backward only, and node 0 because the travel starts on it.
    std::vector<PathMark> forward = path.MarksPassed(0.0, 1.0);
    ASSERT_EQ(forward.size(), 4u);  // a, node 1, c, node 2
    EXPECT_EQ(forward[0].index, 0u);
    EXPECT_EQ(forward[1].kind, PathMark::Kind::Node);
    EXPECT_EQ(forward[2].index, 2u);
    EXPECT_EQ(forward[3].kind, PathMark::Kind::Node);

    // The percents now fall, but the node still precedes c at 0.5. Node 0 is the arrival this time
    // and is reported, while node 2 is not.
    std::vector<PathMark> backward = path.MarksPassed(1.0, 0.0);
    ASSERT_EQ(backward.size(), 4u);  // b, node 1, c, node 0
    EXPECT_EQ(backward[0].index, 1u);
    EXPECT_EQ(backward[1].kind, PathMark::Kind::Node);
    EXPECT_EQ(backward[1].index, 1u);
    EXPECT_EQ(backward[2].index, 2u);
    EXPECT_EQ(backward[3].index, 0u);
}

}  // namespace
}  // namespace engine
