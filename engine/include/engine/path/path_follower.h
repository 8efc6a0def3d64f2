#pragma once
// Moves its object along a path. Each run of the frame step (in the phase chosen by
// updatePhase) calls Move with the distance of that run; Move is virtual so that a follower with
// its own rules for when and how far to go (a stepping one, say) can gate the motion and then
// call Advance, which does the travelling:
//   travel in `direction`, fire the triggers and nodes passed, apply `wrapMode` to what an end
//   left over, put the object at the new percent, then report an end that was reached.
//
// The follower's ends are its clip range [clipFrom, clipTo]; percents outside it are clipped in.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/path/path.h"
#include "engine/scene/component.h"

namespace engine {

// Uniform: followSpeed world units per second. Time: the whole path in followDuration seconds.
enum class FollowMode { Uniform, Time };
// What happens at an end: Default stops there, Loop goes on from the other end, PingPong turns.
enum class PathWrapMode { Default, Loop, PingPong };
enum class UpdatePhase { Frame, LateFrame, PhysicsStep };

// Where the follower stands: the evaluated point of its percent.
struct PathSample {
    double percent = 0;
    glm::vec3 position{0};
    glm::vec3 forward{0, 0, 1};
    glm::quat rotation{1, 0, 0, 0};
};

class PathFollower : public Component {
public:
    bool follow = true;
    double followSpeed = 1.0;
    double followDuration = 1.0;
    FollowMode followMode = FollowMode::Uniform;
    PathWrapMode wrapMode = PathWrapMode::Default;
    PathDirection direction = PathDirection::Forward;
    UpdatePhase updatePhase = UpdatePhase::Frame;
    double clipFrom = 0;
    double clipTo = 1;
    // Where the first run after creation or Restart puts the object.
    double startPercent = 0;
    bool applyPosition = true;
    bool applyRotation = true;
    // Turned onto the path's facing, for a model whose front is not +z.
    glm::quat rotationOffset{1, 0, 0, 0};
    glm::vec3 up{0, 1, 0};

    // Notifications, called after the object was moved.
    std::function<void()> onEndReached;        // arrived at clipTo
    std::function<void()> onBeginningReached;  // arrived at clipFrom
    std::function<void(const PathPass&)> onNodePassed;

    void SetPath(std::shared_ptr<Path> path);
    const std::shared_ptr<Path>& path() const { return path_; }

    double percent() const { return percent_; }
    const PathSample& result() const { return result_; }
    double ClipPercent(double percent) const;
    PathSample Evaluate(double percent) const;
    glm::vec3 EvaluatePosition(double percent) const;

    // Travel along the path without moving the follower, stopping at the clip range.
    PathTravel Travel(double fromPercent, double distance, PathDirection heading) const;

    // Puts the object at percent, firing the triggers passed on the way there if asked. Before
    // the first run it also becomes the start, so the first run does not undo it.
    void SetPercent(double percent, bool checkTriggers = false);
    // Marks the follower as not yet started and puts it at startPosition.
    void Restart(double startPosition);
    bool started() const { return started_; }

    // The frame step's move; override to gate or reshape it. The default is Advance(distance).
    virtual void Move(double distance);
    // Travels distance in `direction` with triggers, wrapping, placement and end notifications.
    // Returns the distance covered.
    double Advance(double distance);

    // Fires the triggers and nodes passed between two percents, in travel order.
    void FireMarks(double fromPercent, double toPercent);

    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

protected:
    // Distance the frame step hands to Move for a run of dt seconds.
    virtual double FrameDistance(double dt) const;
    void RunFollow(double dt);

private:
    double TravelLeg(double distance, bool& reachedEnd);
    void ApplyTransform();

    std::shared_ptr<Path> path_;
    double percent_ = 0;
    PathSample result_;
    bool started_ = false;
};

}  // namespace engine
