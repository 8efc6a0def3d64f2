/*
 * Measures a polyline and answers questions about positions along it, where 0 is the first node
 * and 1 the last by distance, not by node count. SetNodes fills cumulative_, and every lookup of
 * length, segment or node percent depends on it matching nodes_. Travel works out where a move
 * ends, and MarksPassed then lists the nodes and triggers that lie between two percents. Neither
 * changes the path, so the caller keeps its own position.
 */
#include "engine/path/path.h"

#include <algorithm>

namespace engine {

Path::Path(std::vector<glm::vec3> nodes) {
    SetNodes(std::move(nodes));
}

void Path::SetNodes(std::vector<glm::vec3> nodes) {
    nodes_ = std::move(nodes);
    Measure();
}

// Nodes (0,0,0), (3,4,0) and (3,4,5) give 0, 5 and 10. Summing in double keeps rounding from
// building up over many nodes.
void Path::Measure() {
    cumulative_.assign(nodes_.size(), 0.0);
    for (std::size_t i = 1; i < nodes_.size(); ++i)
        cumulative_[i] =
            cumulative_[i - 1] + glm::distance(glm::dvec3(nodes_[i - 1]), glm::dvec3(nodes_[i]));
}

double Path::DistanceAt(double percent) const {
    return std::clamp(percent, 0.0, 1.0) * length();
}

double Path::PercentAt(double distance) const {
    double total = length();
    return total > 0 ? std::clamp(distance / total, 0.0, 1.0) : 0.0;
}

double Path::NodePercent(std::size_t index) const {
    if (index >= nodes_.size()) return 1.0;
    return PercentAt(cumulative_[index]);
}

// The segment (by its first node) that holds distance; a node belongs to the segment leaving it,
// the last node to the last segment. Zero-length segments are never chosen.
std::size_t Path::SegmentAt(double distance) const {
    // Needs at least two nodes and a positive length. With distances 0, 5, 5, 10 and distance 5,
    // the search gives 3 and so segment 2, skipping the empty one. At distance 10 it runs past the
    // end and is clamped back to segment 2. The loop below handles repeated nodes at the very end
    // of the path.
    auto after = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    std::size_t next = static_cast<std::size_t>(after - cumulative_.begin());
    next = std::clamp<std::size_t>(next, 1, nodes_.size() - 1);
    while (next > 1 && cumulative_[next] == cumulative_[next - 1]) --next;
    return next - 1;
}

glm::vec3 Path::Evaluate(double percent) const {
    if (nodes_.empty()) return glm::vec3(0);
    // One node, or several at the same spot, leave no segment to interpolate along.
    if (nodes_.size() == 1 || length() <= 0) return nodes_.front();
    double distance = DistanceAt(percent);
    std::size_t segment = SegmentAt(distance);
    double span = cumulative_[segment + 1] - cumulative_[segment];
    double t = span > 0 ? std::clamp((distance - cumulative_[segment]) / span, 0.0, 1.0) : 0.0;
    glm::dvec3 a(nodes_[segment]), b(nodes_[segment + 1]);
    return glm::vec3(a + (b - a) * t);
}

glm::vec3 Path::Tangent(double percent) const {
    // With no direction to take, +z stands in. Otherwise SegmentAt must return a segment with
    // length, because normalising a zero vector gives NaN.
    if (nodes_.size() < 2 || length() <= 0) return glm::vec3(0, 0, 1);
    std::size_t segment = SegmentAt(DistanceAt(percent));
    return glm::normalize(nodes_[segment + 1] - nodes_[segment]);
}

// On a path of length 10, going forward from 0.2 by 3 gives percent 0.5 and 3 moved; going by 9
// stops at 1.0 with only 8 moved and the end flag set. The caller can spend the remaining 1 as it
// likes.
PathTravel Path::Travel(double fromPercent, double distance, PathDirection direction,
                        PercentRange range) const {
    // A negative distance means the same move the other way.
    if (distance < 0) {
        distance = -distance;
        direction = Reversed(direction);
    }
    range.from = std::clamp(range.from, 0.0, 1.0);
    // The upper limit is never below the lower one, as the clamps that follow require.
    range.to = std::clamp(range.to, range.from, 1.0);
    double start = std::clamp(fromPercent, range.from, range.to);
    double endPercent = direction == PathDirection::Forward ? range.to : range.from;
    double total = length();
    if (total <= 0) return {start, 0.0, true};

    double here = start * total;
    double room = std::abs(endPercent * total - here);
    // Within the tolerance of the end counts as reaching it, so rounding never leaves a sliver.
    if (distance + kPassTolerance >= room) return {endPercent, room, true};
    double there = direction == PathDirection::Forward ? here + distance : here - distance;
    return {std::clamp(there / total, range.from, range.to), distance, false};
}

// Triggers keep their insertion index, which is returned, while triggersByPercent_ holds those
// indices sorted by position. Adding 0.5, 0.2 and 0.5 gives the order 1, 0, 2: equal positions
// stay in the order they were added.
std::size_t Path::AddTrigger(PathTrigger trigger) {
    trigger.percent = std::clamp(trigger.percent, 0.0, 1.0);
    triggers_.push_back(std::move(trigger));
    std::size_t index = triggers_.size() - 1;
    double percent = triggers_[index].percent;
    auto after = std::upper_bound(
        triggersByPercent_.begin(), triggersByPercent_.end(), percent,
        [this](double value, std::size_t other) { return value < triggers_[other].percent; });
    triggersByPercent_.insert(after, index);
    return index;
}

void Path::ClearTriggers() {
    triggers_.clear();
    triggersByPercent_.clear();
}

// The start is left out and the end included, so back-to-back moves report a mark once: with a
// mark at 5, moving 0 to 5 passes it and 5 to 8 does not.
bool Path::Passed(double mark, double from, double to) const {
    if (to > from) return mark > from + kPassTolerance && mark <= to + kPassTolerance;
    return mark < from - kPassTolerance && mark >= to - kPassTolerance;
}

// The same bounds as Passed, found by binary search: forward the marks in
// (from + tolerance, to + tolerance], backward those in [to - tolerance, from - tolerance).
template <class List, class DistanceOf>
std::pair<std::size_t, std::size_t> Path::PassedRange(const List& sorted, DistanceOf distanceOf,
                                                      double from, double to) const {
    auto firstAbove = [&](double bound) {  // first mark > bound
        return static_cast<std::size_t>(
            std::partition_point(sorted.begin(), sorted.end(),
                                 [&](const auto& mark) { return distanceOf(mark) <= bound; }) -
            sorted.begin());
    };
    auto firstAtLeast = [&](double bound) {  // first mark >= bound
        return static_cast<std::size_t>(
            std::partition_point(sorted.begin(), sorted.end(),
                                 [&](const auto& mark) { return distanceOf(mark) < bound; }) -
            sorted.begin());
    };
    // The pair is a half-open index range into a list sorted by distance. For nodes at 0, 5 and
    // 10, moving 0 to 5 gives {1, 2}, node 1 alone; moving 5 to 0 gives {0, 1}, node 0 alone.
    if (to > from) return {firstAbove(from + kPassTolerance), firstAbove(to + kPassTolerance)};
    return {firstAtLeast(to - kPassTolerance), firstAtLeast(from - kPassTolerance)};
}

std::vector<PathMark> Path::MarksPassed(double fromPercent, double toPercent) const {
    std::vector<PathMark> marks;
    double from = DistanceAt(fromPercent), to = DistanceAt(toPercent);
    if (from == to) return marks;
    bool forward = to > from;
    auto [firstTrigger, lastTrigger] = PassedRange(
        triggersByPercent_,
        [this](std::size_t index) { return DistanceAt(triggers_[index].percent); }, from, to);
    for (std::size_t k = firstTrigger; k < lastTrigger; ++k) {
        std::size_t i = triggersByPercent_[k];
        const PathTrigger& trigger = triggers_[i];
        // The comparison also covers backward triggers: for them the bracket is false, which
        // equals forward only on a backward move.
        bool wanted = trigger.when == PathTriggerWhen::Both ||
                      (trigger.when == PathTriggerWhen::Forward) == forward;
        if (wanted) marks.push_back({PathMark::Kind::Trigger, i, trigger.percent});
    }
    auto [firstNode, lastNode] = PassedRange(
        cumulative_, [](double distance) { return distance; }, from, to);
    for (std::size_t i = firstNode; i < lastNode; ++i)
        marks.push_back({PathMark::Kind::Node, i, NodePercent(i)});
    // Travel order; at one spot the node comes before the triggers placed on it, and marks at
    // one spot keep the order of their indices.
    std::stable_sort(marks.begin(), marks.end(), [forward](const PathMark& a, const PathMark& b) {
        if (a.percent != b.percent) return forward ? a.percent < b.percent : a.percent > b.percent;
        return a.kind == PathMark::Kind::Node && b.kind == PathMark::Kind::Trigger;
    });
    return marks;
}

}  // namespace engine
