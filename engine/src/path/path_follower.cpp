/*
 * Moves a game object along a path, either on request or by itself in one chosen update phase.
 * RunFollow turns a time step into a distance, Advance splits it into legs at the ends of the clip
 * range, and TravelLeg moves percent_ and fires the marks it crossed. ApplyTransform then copies
 * the sampled pose to the transform. Marks therefore fire before the transform moves, while the
 * end callbacks run after it.
 */
#include "engine/path/path_follower.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Loop and PingPong may cross several ends in one move; beyond this many legs the rest is dropped.
constexpr int kMaxLegs = 64;

glm::quat FacingRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 upward = up;
    // A cross product near zero means forward and up are parallel, which leaves the look-at
    // undefined. A path going straight up falls back to z, and x serves when z is parallel too.
    if (glm::length(glm::cross(forward, upward)) < 1e-6f) upward = glm::vec3(0, 0, 1);
    if (glm::length(glm::cross(forward, upward)) < 1e-6f) upward = glm::vec3(1, 0, 0);
    // Left-handed look-at turns +z onto forward, the transform's own forward axis.
    return glm::quatLookAtLH(forward, upward);
}
}  // namespace

void PathFollower::SetPath(std::shared_ptr<Path> path) {
    path_ = std::move(path);
    if (path_) ApplyTransform();
}

// A reversed range collapses to its start: clipFrom 0.6 with clipTo 0.4 turns every percent into
// 0.6.
double PathFollower::ClipPercent(double percent) const {
    double from = std::clamp(clipFrom, 0.0, 1.0);
    double to = std::clamp(clipTo, from, 1.0);
    return std::clamp(percent, from, to);
}

PathSample PathFollower::Evaluate(double percent) const {
    PathSample sample;
    sample.percent = percent;
    if (!path_) return sample;
    sample.position = path_->Evaluate(percent);
    sample.forward = path_->Tangent(percent);
    sample.rotation = FacingRotation(sample.forward, up) * rotationOffset;
    return sample;
}

glm::vec3 PathFollower::EvaluatePosition(double percent) const {
    return path_ ? path_->Evaluate(percent) : glm::vec3(0);
}

PathTravel PathFollower::Travel(double fromPercent, double distance, PathDirection heading) const {
    if (!path_) return {ClipPercent(fromPercent), 0.0, true};
    double from = std::clamp(clipFrom, 0.0, 1.0);
    return path_->Travel(fromPercent, distance, heading, {from, std::clamp(clipTo, from, 1.0)});
}

void PathFollower::SetPercent(double percent, bool checkTriggers) {
    double previous = percent_;
    percent_ = ClipPercent(percent);
    // Until following starts, a position set by hand also becomes the starting point, so the first
    // RunFollow does not jump away from it.
    if (!started_) startPercent = percent_;
    if (checkTriggers) FireMarks(previous, percent_);
    ApplyTransform();
}

void PathFollower::Restart(double startPosition) {
    // Cleared first so that SetPercent records the new position as startPercent.
    started_ = false;
    SetPercent(startPosition, false);
}

void PathFollower::Move(double distance) {
    Advance(distance);
}

double PathFollower::TravelLeg(double distance, bool& reachedEnd) {
    double from = percent_;
    PathTravel travel = Travel(from, distance, direction);
    // Updated before the marks fire, so their actions see the new percent.
    percent_ = travel.percent;
    FireMarks(from, percent_);
    // A follower already standing at the end moves 0 and does not report the end again.
    reachedEnd = travel.hitEnd && travel.moved > 0;
    return travel.moved;
}

// On an unclipped path of length 10, going forward from 0.8 by 5, the first leg uses 2 to reach
// the end. Loop restarts at 0 and finishes at 0.3; PingPong turns round and finishes at 0.7; both
// return 5. Default stops at 1.0 and returns 2.
double PathFollower::Advance(double distance) {
    if (!path_ || distance <= 0) return 0;
    std::vector<bool> endsReached;  // true: the clipTo end, false: the clipFrom end
    double covered = 0;
    for (int leg = 0; leg < kMaxLegs; ++leg) {
        bool reachedEnd = false;
        double moved = TravelLeg(distance - covered, reachedEnd);
        covered += moved;
        if (reachedEnd) endsReached.push_back(direction == PathDirection::Forward);
        double end = direction == PathDirection::Forward ? ClipPercent(1) : ClipPercent(0);
        // Exact comparison works because Travel returns the clip end itself when it reaches it. It
        // is tested afresh because a mark's action may have moved the follower.
        bool atEnd = percent_ == end;
        bool leftOver = distance - covered > Path::kPassTolerance;
        if (!atEnd || !leftOver || wrapMode == PathWrapMode::Default) break;
        // An empty clip range would use up every leg without covering any distance.
        if (ClipPercent(1) - ClipPercent(0) <= 0) break;
        if (wrapMode == PathWrapMode::Loop)
            percent_ = direction == PathDirection::Forward ? ClipPercent(0) : ClipPercent(1);
        else
            direction = Reversed(direction);
    }
    ApplyTransform();
    // Reported only now, once for each arrival and in order, so the callbacks find the transform
    // already updated.
    for (bool end : endsReached) {
        if (end && onEndReached) onEndReached();
        if (!end && onBeginningReached) onBeginningReached();
    }
    return covered;
}

void PathFollower::FireMarks(double fromPercent, double toPercent) {
    std::shared_ptr<Path> path = path_;  // an action may hand the follower another path
    if (!path || fromPercent == toPercent) return;
    PathDirection heading =
        toPercent > fromPercent ? PathDirection::Forward : PathDirection::Backward;
    for (const PathMark& mark : path->MarksPassed(fromPercent, toPercent)) {
        PathPass pass{&gameObject(), mark.index, mark.percent, heading};
        if (mark.kind == PathMark::Kind::Node) {
            if (onNodePassed) onNodePassed(pass);
        } else if (auto action = path->triggers()[mark.index].action) {
            action(pass);
        }
    }
}

void PathFollower::ApplyTransform() {
    // The sample is kept even when neither position nor rotation is applied.
    result_ = Evaluate(percent_);
    if (applyPosition) transform().SetPosition(result_.position);
    if (applyRotation) transform().SetRotation(result_.rotation);
}

double PathFollower::FrameDistance(double dt) const {
    // A path of length 10 with a duration of 5 moves 0.04 in a step of 0.02. The whole length
    // counts, not the clipped part, so half a path takes half the duration.
    if (followMode == FollowMode::Time)
        return followDuration > 0 && path_ ? path_->length() * dt / followDuration : 0.0;
    return followSpeed * dt;
}

void PathFollower::RunFollow(double dt) {
    if (!follow || !path_) return;
    if (!started_) {
        // Set before SetPercent, which would otherwise overwrite startPercent with its clipped
        // value.
        started_ = true;
        SetPercent(startPercent, false);
    }
    Move(FrameDistance(dt));
}

void PathFollower::OnFrame() {
    if (updatePhase == UpdatePhase::Frame) RunFollow(time().deltaTime());
}

void PathFollower::OnLateFrame() {
    if (updatePhase == UpdatePhase::LateFrame) RunFollow(time().deltaTime());
}

// Physics steps use the fixed delta, since several may run in one frame, or none.
void PathFollower::OnPhysicsStep() {
    if (updatePhase == UpdatePhase::PhysicsStep) RunFollow(time().fixedDeltaTime());
}

}  // namespace engine
