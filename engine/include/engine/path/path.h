#pragma once
// A path through nodes in world space, made of straight segments and measured by arc length:
// percent 0 is the first node, percent 1 the last, and equal steps of percent are equal
// distances. Triggers sit at percents and fire when something travelling the path passes them.
//
// Passing rule, for triggers and nodes alike: travelling from a to b fires the marks strictly
// after a and up to b included, in travel order. A mark is fired on arrival and not again on
// leaving it, so stepping onto a trigger and on past it fires it once. Marks are compared in
// distance with a tolerance of kPassTolerance world units, so rounding in percent never skips
// or repeats one.

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

enum class PathDirection { Forward = 1, Backward = -1 };

inline PathDirection Reversed(PathDirection direction) {
    return direction == PathDirection::Forward ? PathDirection::Backward : PathDirection::Forward;
}

// Which way of passing fires a trigger.
enum class PathTriggerWhen { Forward, Backward, Both };

// One passing of a trigger or a node, as handed to its action.
struct PathPass {
    GameObject* passer = nullptr;  // the object that passed, when a follower moved it
    std::size_t index = 0;         // the trigger's or node's index on the path
    double percent = 0;
    PathDirection direction = PathDirection::Forward;
};

struct PathTrigger {
    double percent = 0;
    PathTriggerWhen when = PathTriggerWhen::Both;
    std::string name;
    std::function<void(const PathPass&)> action;
};

// The outcome of travelling along the path.
struct PathTravel {
    double percent = 0;   // where the travel ended
    double moved = 0;     // distance actually covered (less than asked when an end stopped it)
    bool hitEnd = false;  // it stopped at the end of the allowed range it was heading for
};

// The part of the path a travel may use, in percent.
struct PercentRange {
    double from = 0;
    double to = 1;
};

// A trigger or node crossed between two percents.
struct PathMark {
    enum class Kind { Trigger, Node };
    Kind kind;
    std::size_t index;
    double percent;
};

class Path {
public:
    static constexpr double kPassTolerance = 1e-7;

    Path() = default;
    explicit Path(std::vector<glm::vec3> nodes);

    void SetNodes(std::vector<glm::vec3> nodes);
    const std::vector<glm::vec3>& nodes() const { return nodes_; }
    std::size_t nodeCount() const { return nodes_.size(); }
    double length() const { return cumulative_.empty() ? 0.0 : cumulative_.back(); }

    double DistanceAt(double percent) const;
    double PercentAt(double distance) const;
    double NodePercent(std::size_t index) const;

    glm::vec3 Evaluate(double percent) const;
    // Unit direction of the path at percent, pointing toward percent 1. At a node it is the
    // direction of the segment leaving it (of the last segment at the end); a path without
    // length answers +z.
    glm::vec3 Tangent(double percent) const;

    // Travels distance from fromPercent, stopping at the ends of range. A negative distance
    // travels the other way.
    PathTravel Travel(double fromPercent, double distance, PathDirection direction,
                      PercentRange range = {}) const;

    std::size_t AddTrigger(PathTrigger trigger);
    const std::vector<PathTrigger>& triggers() const { return triggers_; }
    void ClearTriggers();

    // The triggers (filtered by their direction) and nodes passed going from one percent to
    // another, in travel order.
    std::vector<PathMark> MarksPassed(double fromPercent, double toPercent) const;

private:
    void Measure();
    std::size_t SegmentAt(double distance) const;
    bool Passed(double markDistance, double from, double to) const;
    // The half-open range [first, last) of a list sorted by distance whose marks the passing
    // rule counts between from and to.
    template <class List, class DistanceOf>
    std::pair<std::size_t, std::size_t> PassedRange(const List& sorted, DistanceOf distanceOf,
                                                    double from, double to) const;

    std::vector<glm::vec3> nodes_;
    std::vector<double> cumulative_;  // distance from the first node to each node
    std::vector<PathTrigger> triggers_;
    // Trigger indices by percent (ties by index), so a travel looks up only what it passes.
    std::vector<std::size_t> triggersByPercent_;
};

}  // namespace engine
