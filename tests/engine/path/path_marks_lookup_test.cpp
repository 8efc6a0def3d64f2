// The marks a travel passes are looked up, not scanned: these tests hold the lookup to the
// passing rule at the spots where it is easiest to get wrong (exact node distances, the
// tolerance's edges, marks sharing one spot) and against a plain scan of every mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/path/path.h"

namespace engine {
namespace {

// Taken from the class itself, so the probes below move with the tolerance if it changes.
constexpr double kTol = Path::kPassTolerance;

// The passing rule written as a scan over every trigger and node.
std::vector<PathMark> ScanMarks(const Path& path, double fromPercent, double toPercent) {
    std::vector<PathMark> marks;
    double from = path.DistanceAt(fromPercent), to = path.DistanceAt(toPercent);
    // Without movement there is no direction and nothing is passed, even when standing right on a
    // mark.
    if (from == to) return marks;
    bool forward = to > from;
    auto passed = [&](double mark) {
        // The window leaves out the start and takes in the arrival. Going from 1 to 2, a mark at 1
        // fails the first test and a mark at 2 passes both, so consecutive steps report a mark
        // once.
        return forward ? mark > from + kTol && mark <= to + kTol
                       : mark < from - kTol && mark >= to - kTol;
    };
    for (std::size_t i = 0; i < path.triggers().size(); ++i) {
        const PathTrigger& trigger = path.triggers()[i];
        // For a one-way trigger the two booleans must agree: a Backward trigger gives false, which
        // matches only when the travel is not forward.
        bool wanted = trigger.when == PathTriggerWhen::Both ||
                      (trigger.when == PathTriggerWhen::Forward) == forward;
        if (wanted && passed(path.DistanceAt(trigger.percent)))
            marks.push_back({PathMark::Kind::Trigger, i, trigger.percent});
    }
    // Node distances are summed again here in double precision from the positions, so the window
    // test for nodes does not lean on the path's own node distances.
    double distance = 0;
    for (std::size_t i = 0; i < path.nodeCount(); ++i) {
        if (i > 0)
            distance += glm::distance(glm::dvec3(path.nodes()[i - 1]), glm::dvec3(path.nodes()[i]));
        // The percent comes from the path rather than from the sum, because results are later
        // compared for exact equality.
        if (passed(distance)) marks.push_back({PathMark::Kind::Node, i, path.NodePercent(i)});
    }
    // Both loops add marks by rising index, and the stable sort keeps that order for marks of one
    // kind at one spot. This holds backward too, where only the percents are reversed.
    std::stable_sort(marks.begin(), marks.end(), [forward](const PathMark& a, const PathMark& b) {
        if (a.percent != b.percent) return forward ? a.percent < b.percent : a.percent > b.percent;
        return a.kind == PathMark::Kind::Node && b.kind == PathMark::Kind::Trigger;
    });
    return marks;
}

// Order matters and percents must be identical, with no tolerance, so the lookup has to report the
// very values the scan reports.
bool Same(const std::vector<PathMark>& a, const std::vector<PathMark>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].index != b[i].index || a[i].percent != b[i].percent)
            return false;
    return true;
}

// Four unit segments along x, with node 2 doubled (a zero-length segment), and triggers on a
// node, between nodes, twice at one spot, and one way only.
Path TiedPath() {
    Path path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    // A trigger's index is its place in the order of adding, not along the path. The two at 0.5
    // are therefore 0 and 3, and the backward one at 0.75 is 4.
    path.AddTrigger({0.5, PathTriggerWhen::Both, "on node 2", nullptr});
    path.AddTrigger({0.125, PathTriggerWhen::Both, "between", nullptr});
    path.AddTrigger({0.75, PathTriggerWhen::Forward, "forward on node 4", nullptr});
    path.AddTrigger({0.5, PathTriggerWhen::Both, "on node 2 again", nullptr});
    path.AddTrigger({0.75, PathTriggerWhen::Backward, "backward on node 4", nullptr});
    path.AddTrigger({0.0, PathTriggerWhen::Both, "at the start", nullptr});
    path.AddTrigger({1.0, PathTriggerWhen::Both, "at the end", nullptr});
    return path;
}

TEST(PathMarksLookupTest, AStepFromOneNodeOntoTheNextPassesOnlyTheArrival) {
    Path path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    // These percents are distances 1 and 2, exactly on nodes 1 and 2. The node being left is not
    // reported, whichever way the step goes.
    std::vector<PathMark> forward = path.MarksPassed(0.25, 0.5);
    ASSERT_EQ(forward.size(), 1u);
    EXPECT_EQ(forward[0].index, 2u);
    std::vector<PathMark> backward = path.MarksPassed(0.5, 0.25);
    ASSERT_EQ(backward.size(), 1u);
    EXPECT_EQ(backward[0].index, 1u);
}

TEST(PathMarksLookupTest, MarksAtOneSpotComeNodesFirstThenByIndex) {
    Path path = TiedPath();
    // The travel covers distances 1.6 to 2.4. Nodes 2 and 3 share distance 2 with triggers 0 and
    // 3, so all four marks tie and only the tie rules order them.
    std::vector<PathMark> forward = path.MarksPassed(0.4, 0.6);
    ASSERT_EQ(forward.size(), 4u);
    EXPECT_EQ(forward[0].kind, PathMark::Kind::Node);
    EXPECT_EQ(forward[0].index, 2u);
    EXPECT_EQ(forward[1].kind, PathMark::Kind::Node);
    EXPECT_EQ(forward[1].index, 3u);
    EXPECT_EQ(forward[2].index, 0u);
    EXPECT_EQ(forward[3].index, 3u);
    std::vector<PathMark> backward = path.MarksPassed(0.9, 0.6);
    ASSERT_EQ(backward.size(), 2u);  // node 4, then the backward trigger only
    // Both marks happen to have index 4, so the kind is needed to tell the trigger from the node.
    EXPECT_EQ(backward[0].index, 4u);
    EXPECT_EQ(backward[1].index, 4u);
    EXPECT_EQ(backward[1].kind, PathMark::Kind::Trigger);
}

TEST(PathMarksLookupTest, TheToleranceEdgesAreKept) {
    Path path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});  // node 1 at distance 1 of 2
    // Takes distances and divides by the path length of 2, so each edge can be written relative to
    // the node at distance 1.
    auto nodesPassed = [&](double fromDistance, double toDistance) {
        return path.MarksPassed(fromDistance / 2, toDistance / 2).size();
    };
    EXPECT_EQ(nodesPassed(0.5, 1 - kTol / 2), 1u) << "arriving within the tolerance counts";
    EXPECT_EQ(nodesPassed(0.5, 1 - 2 * kTol), 0u);
    EXPECT_EQ(nodesPassed(1 + kTol / 2, 1.5), 0u) << "leaving from within it does not";
    // Backward the window is mirrored: starting two tolerances beyond the node still passes it,
    // while starting half a tolerance before it, as below, does not.
    EXPECT_EQ(nodesPassed(1 + 2 * kTol, 0.5), 1u);
    EXPECT_EQ(nodesPassed(1 - kTol / 2, 0.5), 0u);
}

TEST(PathMarksLookupTest, AgreesWithAScanOfEveryMarkOverATableOfTravels) {
    Path path = TiedPath();
    std::vector<double> spots;
    // Seven distances with seven nudges each put travels on, just inside and just outside the
    // tolerance around marks. With the two spots beyond the ends that makes 51, so 2601 pairs are
    // compared, including both directions and no movement at all.
    for (double distance : {0.0, 0.5, 1.0, 2.0, 3.0, 3.5, 4.0})
        for (double nudge : {-2 * kTol, -kTol, -kTol / 2, 0.0, kTol / 2, kTol, 2 * kTol})
            spots.push_back((distance + nudge) / 4.0);
    spots.push_back(-0.5);
    spots.push_back(1.5);
    for (double from : spots)
        for (double to : spots)
            EXPECT_TRUE(Same(path.MarksPassed(from, to), ScanMarks(path, from, to)))
                << "from " << from << " to " << to;
}

TEST(PathMarksLookupTest, ClearingTheTriggersLeavesOnlyNodes) {
    Path path = TiedPath();
    path.ClearTriggers();
    path.AddTrigger({0.3, PathTriggerWhen::Both, "new", nullptr});
    std::vector<PathMark> marks = path.MarksPassed(0.0, 1.0);
    EXPECT_TRUE(Same(marks, ScanMarks(path, 0.0, 1.0)));
    // The scan reads the same trigger list, so it would agree even if nothing had been cleared.
    // Counting exactly one trigger settles that.
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                            [](const PathMark& m) { return m.kind == PathMark::Kind::Trigger; }),
              1);
}

}  // namespace
}  // namespace engine
